/*
 * Answers where the update works: it finds the asset package, derives the work folders from it and
 * builds the version request URL. Nothing is cached, so each call reflects the package and the
 * clock at that moment.
 */
#include "Scripts/GameLaunch/PatchManager/PatchPaths.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Manifest.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/WallClock.h"
#include "Scripts/Config/GameDefine.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>

namespace patch_paths {
namespace {

// The platform's binary date form of a UTC time: 100-ns ticks since 0001-01-01 with the UTC kind bit.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;
constexpr int64_t kUtcKindBit = int64_t{1} << 62;

// A tick is 100 ns, hence the division. At the Unix epoch the result is 621355968000000000 + 2^62
// = 5233041986427387904; the tick count stays below bit 62 for any date up to the year 9999, so
// the OR never disturbs it.
int64_t UtcBinaryNow() {
    const auto sinceEpoch = engine::WallClock::Now().time_since_epoch();
    const int64_t ticks =
        kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return ticks | kUtcKindBit;
}

} // namespace

assets::ResourcePackage* Package() {
    // The package lookups are reached only once the asset system is initialised.
    if (!assets::AssetSystem::IsInitialized())
        return nullptr;
    if (assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage())
        return package;
    return assets::AssetSystem::GetPackage(std::string(GameDefine::DefaultPackage));
}

std::optional<PatchFolders> Folders(const std::string& patchFileName) {
    assets::ResourcePackage* package = Package();
    if (!package)
        return std::nullopt;
    const std::filesystem::path sandbox = package->GetSandboxRoot();
    PatchFolders folders;
    // Joining an empty name would yield the sandbox folder itself with a trailing separator, so an
    // empty name leaves the archive path empty.
    folders.archivePath = patchFileName.empty() ? std::string() : (sandbox / patchFileName).string();
    folders.unzipFolder = (sandbox / std::string(patch_texts::kUnzipFolderName)).string();
    folders.bundleCacheRoot = package->GetBundleCacheRoot();
    folders.rawCacheRoot = package->GetRawCacheRoot();
    folders.manifestFolder = package->GetManifestFolder();
    folders.manifestFileName = assets::Manifest::FileName(package->GetPackageName());
    folders.builtinRoot = package->GetBuiltinRoot();
    return folders;
}

std::string PlatformFolder() {
    return std::string(engine::AppInfo::Current().platform == engine::PlatformKind::IPhone
                           ? GameDefine::PlatformFolderIos
                           : GameDefine::PlatformFolderOther);
}

std::string CacheBustedUrl(const std::string& baseUrl) {
    std::string url = baseUrl;
    // Works on the copy, so the configured URL keeps its spelling. The base a\b becomes a/b?t=
    // followed by the number from UtcBinaryNow.
    std::replace(url.begin(), url.end(), '\\', '/');
    return fmt::format(fmt::runtime(patch_texts::kCacheBustingFormat), url, UtcBinaryNow());
}

} // namespace patch_paths
