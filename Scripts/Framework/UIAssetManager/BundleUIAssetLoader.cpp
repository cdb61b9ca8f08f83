/*
 * Loads UI packages, textures, audio clips, skeletons and general resources from the default asset
 * package and tracks the handles behind them. Package bytes are delivered and their handle is
 * released at once. Textures, clips and skeletons share one tracked path, where an adapter turns
 * the loaded asset into the object handed out and its instance id finds the handle again at
 * unload. Resources are tracked separately and released together. The tracking tables sit in
 * shared state, so a load that completes after the loader is gone can detect that.
 */
#include "Scripts/Framework/UIAssetManager/BundleUIAssetLoader.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Scripts/Framework/UIAssetManager/UIAssetTexts.h"

namespace {

using assets::AssetHandle;
using assets::AssetType;

// An unrecognised type name falls back to Any, so the load goes ahead without a type restriction.
assets::AssetType TypeOrAny(const std::string& name) {
    return assets::ParseAssetType(name).value_or(AssetType::Any);
}

} // namespace

// Completion callbacks hold this weakly, so a pending load does not keep the tables alive.
struct BundleUIAssetLoader::State {
    struct Kept {
        std::shared_ptr<AssetHandle> handle;
        // Set for audio clips, which are built here; null when the asset itself is handed out, as
        // for textures and skeletons.
        std::shared_ptr<engine::Object> made;
    };
    // By the instance id of the object handed out; one entry per load.
    std::unordered_map<uint32_t, std::vector<Kept>> kept;
    // Resources by the instance id of the object handed out; one handle per object.
    std::unordered_map<uint32_t, std::shared_ptr<AssetHandle>> resources;
};

BundleUIAssetLoader::BundleUIAssetLoader(std::optional<std::string> prefix)
    : prefix(prefix.value_or(std::string())), state(std::make_shared<State>()) {}

// Tracked handles are released first, then the resource handles through UnloadUnusedAssets.
BundleUIAssetLoader::~BundleUIAssetLoader() {
    for (auto& [id, entries] : state->kept)
        for (auto& entry : entries)
            entry.handle->Release();
    UnloadUnusedAssets();
}

// The result serves both as the start of the package file's location and as the asset name prefix
// reported on success. Without a prefix it is the package name alone.
std::string BundleUIAssetLoader::DescriptionBase(const std::string& packageName) const {
    return prefix.empty() ? packageName
                          : prefix + std::string(uiassets::texts::PackageSeparator) + packageName;
}

void BundleUIAssetLoader::LoadUIPackageBytesAsync(const std::string& packageName, BytesCallback callback) {
    const std::string base = DescriptionBase(packageName);
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package) {
        // Failure is reported with no bytes and the plain package name, both here and when the
        // load yields no text asset.
        callback(std::nullopt, packageName);
        return;
    }
    std::shared_ptr<AssetHandle> handle =
        package->LoadAssetAsync(base + std::string(uiassets::texts::PackageSuffix), AssetType::Text);
    // The callback holds the handle until the load completes.
    handle->Completed([handle, base, packageName, callback = std::move(callback)](AssetHandle& loaded) {
        const auto* text = loaded.GetAsset<assets::TextAsset>();
        if (text) {
            // The bytes are passed on before Release, while the handle still holds the text asset.
            callback(text->Bytes(), base);
            loaded.Release();
            return;
        }
        loaded.Release();
        callback(std::nullopt, packageName);
    });
}

void BundleUIAssetLoader::LoadUIPackageBytes(const std::string& packageName,
                                             std::optional<std::vector<uint8_t>>& bytes,
                                             std::string& assetNamePrefix) {
    const std::string base = DescriptionBase(packageName);
    // The outputs start at their failure values, so both a missing package and a failed load can
    // leave them as they are.
    bytes.reset();
    assetNamePrefix = packageName;
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package)
        return;
    auto handle = package->LoadAssetSync(base + std::string(uiassets::texts::PackageSuffix), AssetType::Text);
    if (const auto* text = handle->GetAsset<assets::TextAsset>()) {
        bytes = text->Bytes();
        assetNamePrefix = base;
    }
    handle->Release();
}

void BundleUIAssetLoader::LoadTextureAsync(const std::string&, const std::string& assetName,
                                           const std::string&, TextureCallback callback) {
    // Only assetName locates the texture; the package name and extension are ignored. An asset of
    // another kind leaves handedOut null, which the tracked path treats as a failed load.
    LoadAssetTracked(
        assetName, AssetType::Texture,
        [](engine::Object* asset, engine::Object*& handedOut) {
            handedOut = dynamic_cast<render::Texture*>(asset);
            return std::shared_ptr<engine::Object>();
        },
        [callback](engine::Object* object) { callback(dynamic_cast<render::Texture*>(object)); });
}

void BundleUIAssetLoader::UnloadTexture(render::Texture* texture) {
    ReleaseTracked(texture);
}

// The asset system describes a clip; what the UI plays is a platform clip made from it.
void BundleUIAssetLoader::LoadAudioClipAsync(const std::string&, const std::string& assetName,
                                             const std::string&, AudioClipCallback callback) {
    LoadAssetTracked(
        assetName, AssetType::AudioClip,
        [](engine::Object* asset, engine::Object*& handedOut) -> std::shared_ptr<engine::Object> {
            const auto* source = dynamic_cast<assets::AudioClip*>(asset);
            if (!source)
                return nullptr;
            // Each load makes its own clip from the asset's name and length. The returned pointer
            // is stored beside the handle and keeps the clip alive until it is unloaded.
            auto clip = std::make_shared<audio::AudioClip>(source->GetName(), source->GetLength());
            handedOut = clip.get();
            return clip;
        },
        [callback](engine::Object* object) { callback(dynamic_cast<audio::AudioClip*>(object)); });
}

void BundleUIAssetLoader::UnloadAudioClip(audio::AudioClip* clip) {
    ReleaseTracked(clip);
}

void BundleUIAssetLoader::LoadSkeletonAsync(const std::string&, const std::string& assetName,
                                            const std::string& type, ObjectCallback callback) {
    LoadAssetTracked(
        assetName, TypeOrAny(type),
        [](engine::Object* asset, engine::Object*& handedOut) {
            // Any object is accepted, so the requested type is the only filter on what reaches the
            // callback.
            handedOut = asset;
            return std::shared_ptr<engine::Object>();
        },
        std::move(callback));
}

void BundleUIAssetLoader::UnloadSkeleton(engine::Object* skeleton) {
    ReleaseTracked(skeleton);
}

engine::Ref<engine::Object> BundleUIAssetLoader::LoadResource(const std::string& assetName,
                                                              const std::string&, const std::string& type) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package)
        return nullptr;
    auto handle = package->LoadAssetSync(assetName, TypeOrAny(type));
    engine::Object* object = handle->AssetObject();
    // The first load of an object stores its handle. If the same object is loaded again, emplace
    // fails and the extra handle is released, so two loads still leave one handle. A failed load
    // releases its handle too and returns null.
    if (!object || !state->resources.emplace(object->GetInstanceID(), handle).second)
        handle->Release();
    return object;
}

// Releases every resource handle, without checking whether the object is still in use. Handles of
// textures, clips and skeletons are not touched.
void BundleUIAssetLoader::UnloadUnusedAssets() {
    // The table is emptied before any handle is released, so the loop runs over a local map that
    // later loads cannot change.
    auto resources = std::move(state->resources);
    state->resources.clear();
    for (auto& [id, handle] : resources)
        handle->Release();
}

size_t BundleUIAssetLoader::ResourceHandleCount() const {
    return state->resources.size();
}

// Counts loads rather than objects: one texture loaded twice and another loaded once give 3.
size_t BundleUIAssetLoader::KeptHandleCount() const {
    size_t count = 0;
    for (const auto& [id, entries] : state->kept)
        count += entries.size();
    return count;
}

// Loads at once when the asset is local, else asynchronously. The handle is kept before onLoaded runs,
// so an unload from inside it releases the handle; a failed load or an asset of another kind releases it.
void BundleUIAssetLoader::LoadAssetTracked(const std::string& location, AssetType type, const Adapt& adapt,
                                           std::function<void(engine::Object*)> onLoaded) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package) {
        onLoaded(nullptr);
        return;
    }
    std::shared_ptr<AssetHandle> handle = package->IsNeedDownloadFromRemote(location)
                                              ? package->LoadAssetAsync(location, type)
                                              : package->LoadAssetSync(location, type);
    // If the loader is destroyed before the load completes, lock() gives null: the handle is
    // released and onLoaded is not called.
    std::weak_ptr<State> weak = state;
    handle->Completed([handle, weak, adapt, onLoaded = std::move(onLoaded)](AssetHandle& loaded) {
        const auto owner = weak.lock();
        engine::Object* handedOut = nullptr;
        std::shared_ptr<engine::Object> made;
        if (owner && loaded.AssetObject())
            made = adapt(loaded.AssetObject(), handedOut);
        // Reached when the loader is gone, the load failed or the adapter refused the asset. The
        // handle is released before the caller hears of the failure.
        if (!handedOut) {
            loaded.Release();
            if (owner)
                onLoaded(nullptr);
            return;
        }
        // owner is set here, because the adapter that fills handedOut runs only when the lock
        // succeeded.
        owner->kept[handedOut->GetInstanceID()].push_back(State::Kept{handle, std::move(made)});
        onLoaded(handedOut);
    });
}

// Undoes one load of the object. Null and objects with no kept entry are ignored.
void BundleUIAssetLoader::ReleaseTracked(const engine::Object* object) {
    if (!object)
        return;
    auto found = state->kept.find(object->GetInstanceID());
    if (found == state->kept.end())
        return;
    // The entry is moved out before the table changes, so the handle, and a clip made for it,
    // outlive the erase. For an object loaded twice, the first unload leaves one entry and the
    // second removes the key.
    State::Kept entry = std::move(found->second.back());
    found->second.pop_back();
    if (found->second.empty())
        state->kept.erase(found);
    entry.handle->Release();
}
