#pragma once

#include "Platform/Assets/Manifest.h"
#include "Platform/Assets/Operation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assets {

struct PackageCore;
class BundleFetch;

// Downloads a fixed list of files, a few at a time, each with its own tries. It is done once every file
// has ended; it fails when any file failed.
class ResourceDownloader : public Operation {
public:
    using Progress =
        std::function<void(int totalCount, int currentCount, uint64_t totalBytes, uint64_t currentBytes)>;
    using Over = std::function<void(bool succeed)>;

    ResourceDownloader(std::weak_ptr<PackageCore> core, std::vector<BundleInfo> files,
                       int downloadingMaxNumber, int failedTryAgain);

    int TotalDownloadCount() const { return static_cast<int>(files.size()); }
    uint64_t TotalDownloadBytes() const { return totalBytes; }
    int CurrentDownloadCount() const { return finishedCount; }
    uint64_t CurrentDownloadBytes() const { return finishedBytes; }

    // Starts the downloads; they advance in AssetSystem::Update.
    void BeginDownload();
    Progress OnDownloadProgress;
    Over OnDownloadOver;

    bool Step() override;

private:
    std::weak_ptr<PackageCore> core;
    std::vector<BundleInfo> files;
    int maxAtOnce;
    int failedTryAgain;
    uint64_t totalBytes = 0;
    size_t nextFile = 0;
    int finishedCount = 0;
    uint64_t finishedBytes = 0;
    std::string firstError;
    std::vector<std::shared_ptr<BundleFetch>> running;
    bool begun = false;
};

} // namespace assets
