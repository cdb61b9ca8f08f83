#pragma once

#include "Platform/Assets/AssetType.h"
#include "Platform/Assets/Handles.h"
#include "Platform/UI/UIAssetLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The UI package manager's loader over the asset system's default package. Every texture, clip and
// skeleton handed out keeps its asset handle until it is unloaded; an object loaded several times
// keeps one handle per load, and each unload releases one. A resource keeps one handle per object
// until UnloadUnusedAssets or the loader's end.
class BundleUIAssetLoader : public ui::UIAssetLoader {
public:
    explicit BundleUIAssetLoader(std::optional<std::string> prefix = std::nullopt);
    ~BundleUIAssetLoader() override;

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

    const std::string& GetPrefix() const { return prefix; }
    // Handles kept for textures, clips and skeletons handed out.
    size_t KeptHandleCount() const;
    // Handles kept for resources handed out.
    size_t ResourceHandleCount() const;

private:
    struct State;
    // Turns a loaded asset into what is handed out: the asset itself, another object made from it
    // (kept alive with the handle), or none when it is not of the wanted kind.
    using Adapt =
        std::function<std::shared_ptr<engine::Object>(engine::Object* asset, engine::Object*& handedOut)>;

    void LoadAssetTracked(const std::string& location, assets::AssetType type, const Adapt& adapt,
                          std::function<void(engine::Object*)> onLoaded);
    void ReleaseTracked(const engine::Object* object);
    std::string DescriptionBase(const std::string& packageName) const;

    std::string prefix;
    std::shared_ptr<State> state;
};
