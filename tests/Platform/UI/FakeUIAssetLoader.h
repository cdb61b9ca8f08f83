#pragma once

#include "Platform/Render/Texture2D.h"
#include "Platform/UI/UIAssetLoader.h"
#include "Platform/UI/UIPackageManagerConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A loader over in-memory descriptions. Every texture, clip and skeleton it hands out is a new object
// it keeps until it is unloaded, so Outstanding() counts what the manager still holds. Deferred mode
// keeps callbacks until Flush, like assets that must be downloaded first.
class FakeUIAssetLoader : public ui::UIAssetLoader {
public:
    std::map<std::string, std::string> descriptions;
    std::set<std::string> missingAssets;
    bool deferred = false;
    std::vector<std::string> calls;

    void LoadUIPackageBytesAsync(const std::string& packageName, BytesCallback callback) override;
    void LoadUIPackageBytes(const std::string& packageName, std::optional<std::vector<uint8_t>>& bytes,
                            std::string& assetNamePrefix) override;
    void LoadTextureAsync(const std::string& packageName, const std::string& assetName,
                          const std::string& extension, TextureCallback callback) override;
    void UnloadTexture(render::Texture* texture) override;
    void LoadAudioClipAsync(const std::string& packageName, const std::string& assetName,
                            const std::string& extension, AudioClipCallback callback) override;
    void UnloadAudioClip(audio::AudioClip* clip) override;
    void LoadSkeletonAsync(const std::string& packageName, const std::string& assetName,
                           const std::string& type, ObjectCallback callback) override;
    void UnloadSkeleton(engine::Object* skeleton) override;
    engine::Ref<engine::Object> LoadResource(const std::string& assetName, const std::string& extension,
                                             const std::string& type) override;
    void UnloadUnusedAssets() override;

    // Runs the held callbacks in order (and those they cause).
    void Flush();
    void FlushOne();
    size_t Outstanding() const { return held.size(); }
    size_t Pending() const { return pending.size(); }
    int Count(const std::string& call) const;

private:
    std::optional<std::vector<uint8_t>> Description(const std::string& packageName) const;
    void Deliver(std::function<void()> delivery);
    void Unload(const std::string& kind, engine::Object* object);

    std::map<const engine::Object*, std::shared_ptr<engine::Object>> held;
    std::vector<std::function<void()>> pending;
};

// The configuration the manager reads.
class FakeConfig : public ui::UIPackageManagerConfig {
public:
    std::shared_ptr<FakeUIAssetLoader> loader = std::make_shared<FakeUIAssetLoader>();
    bool immediate = true;

    std::shared_ptr<ui::UIAssetLoader> AssetLoader() const override { return loader; }
    bool UnloadUnusedUIPackageImmediately() const override { return immediate; }
};
