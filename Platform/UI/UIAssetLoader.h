#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Texture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Where the package manager gets every asset from. A callback may run before the load call returns
// (the asset was at hand) or later. Every texture, clip and skeleton handed out is given back
// through the matching unload call.
class UIAssetLoader {
public:
    using BytesCallback =
        std::function<void(std::optional<std::vector<uint8_t>> bytes, const std::string& assetNamePrefix)>;
    using TextureCallback = std::function<void(render::Texture* texture)>;
    using AudioClipCallback = std::function<void(audio::AudioClip* clip)>;
    using ObjectCallback = std::function<void(engine::Object* object)>;

    virtual ~UIAssetLoader() = default;

    // The package description; no bytes when there is none.
    virtual void LoadUIPackageBytesAsync(const std::string& packageName, BytesCallback callback) = 0;
    virtual void LoadUIPackageBytes(const std::string& packageName,
                                    std::optional<std::vector<uint8_t>>& bytes,
                                    std::string& assetNamePrefix) = 0;
    virtual void LoadTextureAsync(const std::string& packageName, const std::string& assetName,
                                  const std::string& extension, TextureCallback callback) = 0;
    virtual void UnloadTexture(render::Texture* texture) = 0;
    virtual void LoadAudioClipAsync(const std::string& packageName, const std::string& assetName,
                                    const std::string& extension, AudioClipCallback callback) = 0;
    virtual void UnloadAudioClip(audio::AudioClip* clip) = 0;
    // The type names the kind of asset the skeleton is stored as.
    virtual void LoadSkeletonAsync(const std::string& packageName, const std::string& assetName,
                                   const std::string& type, ObjectCallback callback) = 0;
    virtual void UnloadSkeleton(engine::Object* skeleton) = 0;
    // A synchronous load. The object stays loaded until the next UnloadUnusedAssets or until the
    // loader goes; the reference is weak, so the caller sees when it is gone.
    virtual engine::Ref<engine::Object>
    LoadResource(const std::string& assetName, const std::string& extension, const std::string& type) = 0;
    // Gives back what LoadResource handed out; the package manager calls it when it unloads the
    // unused packages.
    virtual void UnloadUnusedAssets() = 0;
};

} // namespace ui
