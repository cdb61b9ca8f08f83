#include "Platform/Assets/ResourcePackage.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/PackageCore.h"
#include "Platform/Assets/PackageOperations.h"
#include "Platform/Assets/ResourceDownloader.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <filesystem>
#include <unordered_set>

namespace assets {
namespace fs = std::filesystem;

ResourcePackage::ResourcePackage(std::string name, const std::string& builtinRoot,
                                 const std::string& sandboxRoot, const std::string& simulationRoot)
    : core(std::make_shared<PackageCore>()) {
    core->builtinRoot = (fs::path(builtinRoot) / name).string();
    core->sandboxRoot = (fs::path(sandboxRoot) / name).string();
    core->simulationRoot = (fs::path(simulationRoot) / name).string();
    core->name = std::move(name);
}

ResourcePackage::~ResourcePackage() = default;

const std::string& ResourcePackage::GetPackageName() const {
    return core->name;
}

std::shared_ptr<Operation> ResourcePackage::InitializeAsync(InitializeParameters parameters) {
    auto operation = std::make_shared<InitializeOperation>(core);
    if (core->initialized || core->initializing) {
        operation->Refuse(fmt::format(fmt::runtime(texts::ErrAlreadyInitialized), core->name));
        return operation;
    }
    core->initializing = true;
    core->parameters = std::move(parameters);
    core->operations.push_back(operation);
    return operation;
}

bool ResourcePackage::IsInitialized() const {
    return core->initialized;
}

std::string ResourcePackage::GetPackageVersion() const {
    return core->initialized ? core->manifest->version : std::string();
}

bool ResourcePackage::CheckLocationValid(const std::string& location) const {
    return core->initialized && core->manifest->FindAsset(location) != nullptr;
}

bool ResourcePackage::IsNeedDownloadFromRemote(const std::string& location) const {
    if (!core->initialized) {
        return false;
    }
    const AssetInfo* asset = core->manifest->FindAsset(location);
    return asset != nullptr && core->NeedsDownload(*core->manifest->BundleOf(*asset));
}

std::shared_ptr<AssetHandle> ResourcePackage::LoadAssetSync(const std::string& location, AssetType type) {
    auto handle = core->NewHandle<AssetHandle>(location);
    core->LoadNow(*handle, type);
    return handle;
}

std::shared_ptr<AssetHandle> ResourcePackage::LoadAssetAsync(const std::string& location, AssetType type) {
    auto handle = core->NewHandle<AssetHandle>(location);
    core->QueueLoad(handle, type);
    return handle;
}

std::shared_ptr<RawFileHandle> ResourcePackage::LoadRawFileSync(const std::string& location) {
    auto handle = core->NewHandle<RawFileHandle>(location);
    core->LoadNow(*handle);
    return handle;
}

std::shared_ptr<RawFileHandle> ResourcePackage::LoadRawFileAsync(const std::string& location) {
    auto handle = core->NewHandle<RawFileHandle>(location);
    core->QueueLoad(handle, AssetType::RawFile);
    return handle;
}

size_t ResourcePackage::HandleCount() const {
    return core->handleCount;
}

std::shared_ptr<ResourceDownloader> ResourcePackage::CreateResourceDownloader(const std::string& tag,
                                                                              int downloadingMaxNumber,
                                                                              int failedTryAgain) {
    std::vector<BundleInfo> files;
    if (core->initialized) {
        std::unordered_set<std::string> seen;
        for (const BundleInfo& bundle : core->manifest->bundles) {
            if (bundle.HasTag(tag) && core->NeedsDownload(bundle) && seen.insert(bundle.hash).second) {
                files.push_back(bundle);
            }
        }
    }
    return std::make_shared<ResourceDownloader>(core, std::move(files), downloadingMaxNumber, failedTryAgain);
}

std::shared_ptr<Operation> ResourcePackage::ClearUnusedCacheFilesAsync() {
    auto operation = std::make_shared<ClearUnusedCacheFilesOperation>(core);
    core->operations.push_back(operation);
    return operation;
}

bool ResourcePackage::ClearPackageSandbox() {
    std::error_code ec;
    fs::remove_all(core->sandboxRoot, ec);
    if (ec) {
        engine::LogSink::Write(engine::LogType::Error, std::string(texts::LogPrefix) +
                                                           fmt::format(fmt::runtime(texts::LogClearFailed),
                                                                       core->sandboxRoot, ec.message()));
        return false;
    }
    return true;
}

std::string ResourcePackage::GetBuiltinRoot() const {
    return core->builtinRoot;
}
std::string ResourcePackage::GetSandboxRoot() const {
    return core->sandboxRoot;
}
std::string ResourcePackage::GetBundleCacheRoot() const {
    return core->BundleCacheRoot();
}
std::string ResourcePackage::GetRawCacheRoot() const {
    return core->RawCacheRoot();
}
std::string ResourcePackage::GetManifestFolder() const {
    return core->ManifestFolder();
}

void ResourcePackage::Abandon() {
    const std::shared_ptr<PackageCore> keep = core;
    keep->Abandon();
}

void ResourcePackage::Update() {
    core->Update();
}

} // namespace assets
