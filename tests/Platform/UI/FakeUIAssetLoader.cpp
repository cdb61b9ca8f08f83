/*
 * Stands in for a real asset loader in tests of package management. Each request is written to the
 * call list at once, and its result goes through Deliver, which runs the callback immediately or
 * queues it for Flush. Textures, clips and skeletons are stored in the held map before the caller
 * gets a plain pointer, and unloading takes them out again.
 */
#include "FakeUIAssetLoader.h"

#include <algorithm>

// The description is looked up at delivery, not at the request, so one added before a flush is
// still found. An unknown package delivers an empty optional. The queued delivery captures this,
// so the loader must be alive when it runs.
void FakeUIAssetLoader::LoadUIPackageBytesAsync(const std::string& packageName, BytesCallback callback) {
    calls.push_back("bytes " + packageName);
    Deliver([this, packageName, callback] { callback(Description(packageName), packageName); });
}

// Answers directly through its output arguments, even in deferred mode. The prefix is set for
// unknown packages as well.
void FakeUIAssetLoader::LoadUIPackageBytes(const std::string& packageName,
                                           std::optional<std::vector<uint8_t>>& bytes,
                                           std::string& assetNamePrefix) {
    calls.push_back("bytes-sync " + packageName);
    assetNamePrefix = packageName;
    bytes = Description(packageName);
}

std::optional<std::vector<uint8_t>> FakeUIAssetLoader::Description(const std::string& packageName) const {
    auto found = descriptions.find(packageName);
    if (found == descriptions.end())
        return std::nullopt;
    return std::vector<uint8_t>(found->second.begin(), found->second.end());
}

void FakeUIAssetLoader::LoadTextureAsync(const std::string&, const std::string& assetName,
                                         const std::string& extension, TextureCallback callback) {
    calls.push_back("texture " + assetName + extension);
    Deliver([this, assetName, callback] {
        // A missing asset delivers null and adds nothing to the held map.
        if (missingAssets.contains(assetName)) {
            callback(nullptr);
            return;
        }
        auto texture = std::make_shared<render::Texture2D>(64, 32);
        texture->SetName(assetName);
        // Stored before the callback runs: the callback gets a plain pointer that owns nothing,
        // and it may unload the texture straight away.
        held[texture.get()] = texture;
        callback(texture.get());
    });
}

void FakeUIAssetLoader::UnloadTexture(render::Texture* texture) {
    Unload("unload-texture ", texture);
}

// Clips do not consult missingAssets, so this request delivers a clip for whatever name is asked.
void FakeUIAssetLoader::LoadAudioClipAsync(const std::string&, const std::string& assetName,
                                           const std::string& extension, AudioClipCallback callback) {
    calls.push_back("clip " + assetName + extension);
    Deliver([this, assetName, callback] {
        auto clip = std::make_shared<audio::AudioClip>(assetName, 1.5f);
        held[clip.get()] = clip;
        callback(clip.get());
    });
}

void FakeUIAssetLoader::UnloadAudioClip(audio::AudioClip* clip) {
    Unload("unload-clip ", clip);
}

// A plain engine object with the asset's name serves as the skeleton. The type shows up only in
// the recorded call.
void FakeUIAssetLoader::LoadSkeletonAsync(const std::string&, const std::string& assetName,
                                          const std::string& type, ObjectCallback callback) {
    calls.push_back("skeleton " + assetName + " " + type);
    Deliver([this, assetName, callback] {
        auto skeleton = std::make_shared<engine::Object>(assetName);
        held[skeleton.get()] = skeleton;
        callback(skeleton.get());
    });
}

void FakeUIAssetLoader::UnloadSkeleton(engine::Object* skeleton) {
    Unload("unload-skeleton ", skeleton);
}

// Records the name alone and finds nothing.
engine::Ref<engine::Object> FakeUIAssetLoader::LoadResource(const std::string& assetName, const std::string&,
                                                            const std::string&) {
    calls.push_back("resource " + assetName);
    return nullptr;
}

void FakeUIAssetLoader::UnloadUnusedAssets() {
    calls.push_back("unload-unused");
}

// Tests the queue afresh each round, so deliveries queued by a callback run too. It ends once a
// callback adds no more.
void FakeUIAssetLoader::Flush() {
    while (!pending.empty())
        FlushOne();
}

void FakeUIAssetLoader::FlushOne() {
    if (pending.empty())
        return;
    // The delivery leaves the queue before it runs, because its callback may append to the queue
    // or flush it again.
    auto next = std::move(pending.front());
    pending.erase(pending.begin());
    next();
}

// Compares whole entries, so "bytes Ctl" does not count "bytes-sync Ctl".
int FakeUIAssetLoader::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakeUIAssetLoader::Deliver(std::function<void()> delivery) {
    // The mode is read for each delivery. Switching it off does not run what is already queued.
    if (deferred)
        pending.push_back(std::move(delivery));
    else
        delivery();
}

void FakeUIAssetLoader::Unload(const std::string& kind, engine::Object* object) {
    // The search uses the address alone, so null or an object already unloaded is recorded as
    // unknown without being touched.
    auto found = held.find(object);
    if (found == held.end()) {
        calls.push_back(kind + "unknown");
        return;
    }
    // The name is read before the erase, which may destroy the object.
    calls.push_back(kind + object->GetName());
    held.erase(found);
}
