#pragma once

#include "Platform/Assets/BundleFetch.h"
#include "Platform/Assets/Handles.h"
#include "Platform/Assets/InitializeParameters.h"
#include "Platform/Assets/Manifest.h"
#include "Platform/Assets/Operation.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace assets {

// The state of one package, shared with its handles and operations through weak pointers so that they
// outlive the package harmlessly.
struct PackageCore : std::enable_shared_from_this<PackageCore> {
    struct LoadedAsset {
        std::shared_ptr<engine::Object> object;
        size_t refs = 0;
    };
    struct PendingLoad {
        std::shared_ptr<HandleBase> handle;
        AssetType type;
    };

    std::string name;
    std::string builtinRoot;
    std::string sandboxRoot;
    std::string simulationRoot;
    bool initializing = false;
    bool initialized = false;
    PlayMode playMode = PlayMode::EditorSimulate;
    InitializeParameters parameters;
    std::optional<Manifest> manifest;

    size_t handleCount = 0;
    std::unordered_map<std::string, LoadedAsset> loaded;
    std::vector<PendingLoad> pendingLoads;
    std::unordered_map<std::string, std::shared_ptr<BundleFetch>> fetches;
    std::vector<std::shared_ptr<Operation>> operations;

    ~PackageCore();

    // Paths.
    std::string BundleCacheRoot() const;
    std::string RawCacheRoot() const;
    std::string ManifestFolder() const;
    std::string TempFolder() const;
    std::string CacheRootOf(const BundleInfo& bundle) const {
        return bundle.raw ? RawCacheRoot() : BundleCacheRoot();
    }

    // Initialization: reads the manifest that the play mode asks for.
    bool Initialize(std::string& error);

    // Where a bundle's file is on this device; none when it must be downloaded first.
    std::optional<std::string> LocalPath(const BundleInfo& bundle) const;
    // The cached data file, when its info file vouches for it.
    std::optional<std::string> CachedPath(const BundleInfo& bundle) const;
    bool NeedsDownload(const BundleInfo& bundle) const;
    std::shared_ptr<BundleFetch> Fetch(const BundleInfo& bundle, int failedTryAgain);

    // Loading.
    const AssetInfo* Find(const std::string& location, std::string& error) const;
    template <class Handle> std::shared_ptr<Handle> NewHandle(const std::string& location);
    void LoadNow(AssetHandle& handle, AssetType type);
    void LoadNow(RawFileHandle& handle);
    void QueueLoad(std::shared_ptr<HandleBase> handle, AssetType type);
    void ReleaseHandle(HandleBase& handle);

    void Update();
    // Ends pending operations and loads as failed; the package is being destroyed.
    void Abandon();

private:
    std::optional<std::vector<uint8_t>> ReadAssetBytes(const AssetInfo& asset, std::string& error);
    std::optional<std::vector<uint8_t>> ReadBundleEntry(const BundleInfo& bundle, const std::string& entry,
                                                        std::string& error);
    std::string AssetKey(const std::string& location, AssetType type) const;
    bool PendingReady(const PendingLoad& load);
};

} // namespace assets
