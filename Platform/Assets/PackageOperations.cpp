#include "Platform/Assets/PackageOperations.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/PackageCore.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <filesystem>
#include <unordered_set>

namespace assets {
namespace fs = std::filesystem;

namespace {

void Log(engine::LogType type, const std::string& line) {
    engine::LogSink::Write(type, std::string(texts::LogPrefix) + line);
}

// Removes every entry folder below root/xx/ whose name is not in keep (anything else there is not ours).
void ClearUnused(const std::string& root, const std::unordered_set<std::string>& keep,
                 std::string& firstError) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        return;
    }
    for (const auto& shard : fs::directory_iterator(root, ec)) {
        if (!shard.is_directory(ec) || shard.is_symlink(ec)) {
            fs::remove(shard.path(), ec);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(shard.path(), ec)) {
            if (keep.contains(entry.path().filename().string()) && !entry.is_symlink(ec)) {
                continue;
            }
            std::error_code removeError;
            fs::remove_all(entry.path(), removeError);
            if (removeError && firstError.empty()) {
                firstError = fmt::format(fmt::runtime(texts::LogClearFailed), entry.path().string(),
                                         removeError.message());
            }
        }
        if (fs::is_empty(shard.path(), ec)) {
            fs::remove(shard.path(), ec);
        }
    }
}

} // namespace

bool InitializeOperation::Step() {
    auto owner = core.lock();
    if (!owner) {
        Fail(std::string(texts::ErrPackageGone));
        return true;
    }
    std::string error;
    const bool ok = owner->Initialize(error);
    owner->initializing = false;
    if (ok) {
        Log(engine::LogType::Info, fmt::format(fmt::runtime(texts::LogInitialized), owner->name,
                                               owner->parameters.playMode, owner->manifest->version));
        Succeed();
    } else {
        Log(engine::LogType::Error, fmt::format(fmt::runtime(texts::LogInitFailed), owner->name, error));
        Fail(error);
    }
    return true;
}

bool ClearUnusedCacheFilesOperation::Step() {
    auto owner = core.lock();
    if (!owner) {
        Fail(std::string(texts::ErrPackageGone));
        return true;
    }
    if (!owner->initialized) {
        Fail(fmt::format(fmt::runtime(texts::ErrNotInitialized), owner->name));
        return true;
    }
    std::unordered_set<std::string> bundles;
    std::unordered_set<std::string> raws;
    for (const BundleInfo& bundle : owner->manifest->bundles) {
        (bundle.raw ? raws : bundles).insert(bundle.hash);
    }
    std::string error;
    ClearUnused(owner->BundleCacheRoot(), bundles, error);
    ClearUnused(owner->RawCacheRoot(), raws, error);
    if (error.empty()) {
        Succeed();
    } else {
        Log(engine::LogType::Error, error);
        Fail(error);
    }
    return true;
}

} // namespace assets
