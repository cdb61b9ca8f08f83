#pragma once

#include "Platform/Assets/Operation.h"
#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assets {

struct PackageCore;

// What a load returns. Release gives the asset back; releasing twice, or after the package is gone, is
// harmless. Completion callbacks run on the main thread, in AssetSystem::Update (at once when done already).
class HandleBase : public engine::AsyncOperation {
public:
    ~HandleBase() override;
    HandleBase(const HandleBase&) = delete;
    HandleBase& operator=(const HandleBase&) = delete;

    bool IsDone() const override {
        return status == OperationStatus::Succeed || status == OperationStatus::Failed;
    }
    OperationStatus Status() const { return status; }
    const std::string& LastError() const { return error; }
    const std::string& GetLocation() const { return location; }
    // False once released or once its package is gone.
    bool IsValid() const;
    void Release();

protected:
    HandleBase(std::weak_ptr<PackageCore> core, std::string location);
    void Finish(bool ok, std::string message);
    virtual void RunCallbacks() = 0;
    virtual void DropContent() = 0;

private:
    friend struct PackageCore;
    std::weak_ptr<PackageCore> core;
    std::string location;
    OperationStatus status = OperationStatus::Processing;
    std::string error;
    std::string loadedKey; // the shared loaded asset this handle holds a reference to
    bool released = false;
};

class AssetHandle : public HandleBase {
public:
    using Callback = std::function<void(AssetHandle&)>;
    AssetHandle(std::weak_ptr<PackageCore> core, std::string location)
        : HandleBase(std::move(core), std::move(location)) {}

    // The loaded object; null until done, after a failure and after Release.
    engine::Object* AssetObject() const { return asset.get(); }
    template <class T> T* GetAsset() const { return dynamic_cast<T*>(asset.get()); }
    // A share of the loaded object, for holders that must never see its memory freed; the object is
    // still destroyed when the last handle to it is released.
    std::shared_ptr<engine::Object> SharedAsset() const { return asset; }
    void Completed(Callback callback);

private:
    friend struct PackageCore;
    void RunCallbacks() override;
    void DropContent() override { asset.reset(); }

    std::shared_ptr<engine::Object> asset;
    std::vector<Callback> callbacks;
};

class RawFileHandle : public HandleBase {
public:
    using Callback = std::function<void(RawFileHandle&)>;
    RawFileHandle(std::weak_ptr<PackageCore> core, std::string location)
        : HandleBase(std::move(core), std::move(location)) {}

    // The local file that holds the raw file's bytes; empty until done and after a failure.
    const std::string& GetRawFilePath() const { return path; }
    std::vector<uint8_t> GetRawFileData() const;
    std::string GetRawFileText() const;
    void Completed(Callback callback);

private:
    friend struct PackageCore;
    void RunCallbacks() override;
    void DropContent() override { path.clear(); }

    std::string path;
    std::vector<Callback> callbacks;
};

} // namespace assets
