/*
 * Runs a download as a chain of callbacks. Begin starts an attempt, and the end of its transfer
 * leads either to Commit, which moves the temporary file into the cache, or to the next attempt.
 * The attempt counter, the done flag and the error text carry the state between these steps. The
 * object must be held by a shared_ptr before Begin, because the transfer callback reaches it
 * through weak_from_this.
 */
#include "Platform/Assets/BundleFetch.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/CacheInfo.h"
#include "Platform/Assets/FileDigest.h"
#include "Platform/Assets/RemoteTransfer.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace assets {
namespace fs = std::filesystem;

namespace {

void Log(engine::LogType type, const std::string& line) {
    engine::LogSink::Write(type, std::string(texts::LogPrefix) + line);
}

} // namespace

// failedTryAgain counts the tries after the first: 2 gives three attempts, and a negative value
// still gives one.
BundleFetch::BundleFetch(Target target, IRemoteServices* remote, int failedTryAgain, long timeoutSeconds)
    : target(std::move(target)), remote(remote), tries(1 + std::max(failedTryAgain, 0)),
      timeoutSeconds(timeoutSeconds) {}

void BundleFetch::Begin() {
    if (remote == nullptr) {
        done = true;
        error = fmt::format(fmt::runtime(texts::ErrNoRemote), target.bundle.name);
        return;
    }
    StartAttempt();
}

void BundleFetch::StartAttempt() {
    const std::string& fileName = target.bundle.fileName;
    // With three tries, attempts 0, 1 and 2 go to the main, fallback and main host.
    const std::string url = attempt % 2 == 0 ? remote->MainUrl(fileName) : remote->FallbackUrl(fileName);
    std::error_code ec;
    fs::create_directories(target.tempFolder, ec);
    const std::string tempPath =
        (fs::path(target.tempFolder) / (fileName + std::string(texts::TempSuffix))).string();
    // The weak pointer keeps a running transfer from prolonging the life of this object; once the
    // object is gone the callback does nothing.
    std::weak_ptr<BundleFetch> self = weak_from_this();
    StartRemoteTransfer(url, tempPath, timeoutSeconds, [self](bool ok, const std::string& failure) {
        if (auto fetch = self.lock()) {
            fetch->OnTransferDone(ok, failure);
        }
    });
}

void BundleFetch::OnTransferDone(bool ok, const std::string& transferFailure) {
    if (cancelled || done) {
        return;
    }
    const std::string tempPath =
        (fs::path(target.tempFolder) / (target.bundle.fileName + std::string(texts::TempSuffix))).string();
    std::string failure = transferFailure;
    if (ok && Commit(tempPath, failure)) {
        done = true;
        return;
    }
    std::error_code ec;
    // The leftover goes before the next attempt, which uses the same path. The error code keeps a
    // missing file from throwing.
    fs::remove(tempPath, ec);
    // Counted before the comparison and the log line, so with three tries the first failure is
    // reported as retry 1 of 2.
    ++attempt;
    if (attempt < tries) {
        Log(engine::LogType::Warning, fmt::format(fmt::runtime(texts::LogDownloadRetry),
                                                  target.bundle.fileName, attempt, tries - 1, failure));
        StartAttempt();
        return;
    }
    done = true;
    error = fmt::format(fmt::runtime(texts::ErrDownload), target.bundle.fileName, failure);
    Log(engine::LogType::Error, error);
}

bool BundleFetch::Commit(const std::string& tempPath, std::string& failure) {
    const BundleInfo& bundle = target.bundle;
    std::error_code ec;
    const uint64_t size = fs::file_size(tempPath, ec);
    // The size comes first because it needs no reading of the content. On an error file_size
    // returns no usable number, so the message reports 0.
    if (ec || size != bundle.size) {
        failure = fmt::format(fmt::runtime(texts::ErrVerifySize), ec ? 0 : size, bundle.size);
        Log(engine::LogType::Warning, fmt::format(fmt::runtime(texts::LogRefused), bundle.fileName, failure));
        return false;
    }
    const auto crc = FileCrc32(tempPath);
    if (!crc || *crc != bundle.crc) {
        failure = fmt::format(fmt::runtime(texts::ErrVerifyCrc), crc.value_or(0), bundle.crc);
        Log(engine::LogType::Warning, fmt::format(fmt::runtime(texts::LogRefused), bundle.fileName, failure));
        return false;
    }
    const auto dataPath = CacheDataPath(target.cacheRoot, bundle.hash, bundle.raw ? bundle.Extension() : "");
    const auto infoPath = CacheInfoPath(target.cacheRoot, bundle.hash);
    // Set ahead of the steps that can fail, so their early returns share this message; it is
    // cleared only on success.
    failure = fmt::format(fmt::runtime(texts::ErrCacheWrite), bundle.fileName);
    if (!dataPath || !infoPath) {
        return false;
    }
    fs::create_directories(fs::path(*dataPath).parent_path(), ec);
    // The old info file goes first and the new one is written last, so stopping in between cannot
    // leave old info beside new data. Each call resets ec, so the check below sees only the result
    // of the rename.
    fs::remove(*infoPath, ec);
    fs::rename(tempPath, *dataPath, ec);
    if (ec || !WriteCacheInfo(*infoPath, CacheInfo{*crc, size})) {
        return false;
    }
    failure.clear();
    return true;
}

} // namespace assets
