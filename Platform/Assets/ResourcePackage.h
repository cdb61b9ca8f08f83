#pragma once

#include "Platform/Assets/AssetType.h"
#include "Platform/Assets/Handles.h"
#include "Platform/Assets/InitializeParameters.h"
#include "Platform/Assets/Operation.h"
#include "Platform/Assets/ResourceDownloader.h"

#include <memory>
#include <string>

namespace assets {

// One asset package: a manifest, its bundles and raw files, and its sandbox (cache and downloaded manifests).
class ResourcePackage {
public:
    ResourcePackage(std::string name, const std::string& builtinRoot, const std::string& sandboxRoot,
                    const std::string& simulationRoot);
    ~ResourcePackage();
    ResourcePackage(const ResourcePackage&) = delete;
    ResourcePackage& operator=(const ResourcePackage&) = delete;

    const std::string& GetPackageName() const;
    std::shared_ptr<Operation> InitializeAsync(InitializeParameters parameters);
    bool IsInitialized() const;
    // The active manifest's version; empty before initialization.
    std::string GetPackageVersion() const;

    bool CheckLocationValid(const std::string& location) const;
    // True when the location's bundle is neither built in, delivered nor cached (host mode only).
    bool IsNeedDownloadFromRemote(const std::string& location) const;

    std::shared_ptr<AssetHandle> LoadAssetSync(const std::string& location, AssetType type = AssetType::Any);
    std::shared_ptr<AssetHandle> LoadAssetAsync(const std::string& location, AssetType type = AssetType::Any);
    std::shared_ptr<RawFileHandle> LoadRawFileSync(const std::string& location);
    std::shared_ptr<RawFileHandle> LoadRawFileAsync(const std::string& location);
    // Handles handed out and not yet released.
    size_t HandleCount() const;

    // Downloads the tagged files that are not local yet.
    std::shared_ptr<ResourceDownloader>
    CreateResourceDownloader(const std::string& tag, int downloadingMaxNumber, int failedTryAgain);
    // Removes cache entries that the active manifest no longer names.
    std::shared_ptr<Operation> ClearUnusedCacheFilesAsync();
    // Removes the whole sandbox: cached bundles and raw files, downloaded manifests, work files.
    bool ClearPackageSandbox();

    std::string GetBuiltinRoot() const;
    std::string GetSandboxRoot() const;
    std::string GetBundleCacheRoot() const;
    std::string GetRawCacheRoot() const;
    std::string GetManifestFolder() const;

    // Completes operations, downloads and asynchronous loads; AssetSystem::Update calls it.
    void Update();

private:
    friend class AssetSystem;
    void Abandon();

    std::shared_ptr<PackageCore> core;
};

} // namespace assets
