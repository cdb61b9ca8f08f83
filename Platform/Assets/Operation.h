#pragma once

#include "Platform/Engine/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assets {

struct PackageCore;

enum class OperationStatus { None, Processing, Succeed, Failed };

// An asset-system operation. It advances only in AssetSystem::Update (called each frame, or by hand), and
// its completion callbacks run there, on the main thread.
class Operation : public engine::AsyncOperation, public std::enable_shared_from_this<Operation> {
public:
    using Callback = std::function<void(Operation&)>;

    bool IsDone() const override {
        return status == OperationStatus::Succeed || status == OperationStatus::Failed;
    }
    float GetProgress() const override { return IsDone() ? 1.0f : progress; }
    OperationStatus Status() const { return status; }
    const std::string& Error() const { return error; }
    // Runs once the operation is done; at once when it already is.
    void Completed(Callback callback);

    // One step of work; returns true when the operation needs no further steps.
    virtual bool Step() = 0;

protected:
    void Start() { status = OperationStatus::Processing; }
    void Succeed();
    void Fail(std::string message);
    void SetProgress(float value) { progress = value; }

private:
    friend struct PackageCore;
    void RunCallbacks();

    OperationStatus status = OperationStatus::None;
    std::string error;
    float progress = 0.0f;
    std::vector<Callback> callbacks;
};

} // namespace assets
