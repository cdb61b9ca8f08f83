#pragma once

#include "Platform/Assets/Manifest.h"
#include "Platform/Assets/Services.h"

#include <functional>
#include <memory>
#include <string>

namespace assets {

// Downloads one bundle or raw file: the main host first, then the fallback, alternating for the further
// tries. A file enters the cache only after its size and CRC32 match the manifest.
class BundleFetch : public std::enable_shared_from_this<BundleFetch> {
public:
    struct Target {
        BundleInfo bundle;
        std::string cacheRoot;
        std::string tempFolder;
    };

    BundleFetch(Target target, IRemoteServices* remote, int failedTryAgain, long timeoutSeconds);
    void Begin();
    // Dropped by the package when it goes away: a transfer that finishes later changes nothing.
    void Cancel() { cancelled = true; }

    bool IsDone() const { return done; }
    bool Succeeded() const { return done && error.empty(); }
    const std::string& Error() const { return error; }
    const BundleInfo& Bundle() const { return target.bundle; }

private:
    void StartAttempt();
    void OnTransferDone(bool ok, const std::string& failure);
    bool Commit(const std::string& tempPath, std::string& failure);

    Target target;
    IRemoteServices* remote;
    int tries;
    long timeoutSeconds;
    int attempt = 0;
    bool done = false;
    bool cancelled = false;
    std::string error;
};

} // namespace assets
