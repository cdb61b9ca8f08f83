#include "Platform/Assets/ResourceDownloader.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/BundleFetch.h"
#include "Platform/Assets/PackageCore.h"

#include <fmt/format.h>

#include <algorithm>

namespace assets {

ResourceDownloader::ResourceDownloader(std::weak_ptr<PackageCore> core, std::vector<BundleInfo> files,
                                       int downloadingMaxNumber, int failedTryAgain)
    : core(std::move(core)), files(std::move(files)), maxAtOnce(std::max(downloadingMaxNumber, 1)),
      failedTryAgain(failedTryAgain) {
    for (const BundleInfo& file : this->files) {
        totalBytes += file.size;
    }
}

void ResourceDownloader::BeginDownload() {
    if (begun) {
        return;
    }
    begun = true;
    Start();
    if (auto owner = core.lock()) {
        owner->operations.push_back(shared_from_this());
    }
}

bool ResourceDownloader::Step() {
    auto owner = core.lock();
    if (!owner) {
        Fail(std::string(texts::ErrPackageGone));
        return true;
    }
    const size_t before = static_cast<size_t>(finishedCount);
    std::erase_if(running, [&](const std::shared_ptr<BundleFetch>& fetch) {
        if (!fetch->IsDone()) {
            return false;
        }
        ++finishedCount;
        finishedBytes += fetch->Bundle().size;
        if (!fetch->Succeeded() && firstError.empty()) {
            firstError = fetch->Error();
        }
        return true;
    });
    while (running.size() < static_cast<size_t>(maxAtOnce) && nextFile < files.size()) {
        running.push_back(owner->Fetch(files[nextFile++], failedTryAgain));
    }
    if (static_cast<size_t>(finishedCount) != before && OnDownloadProgress) {
        OnDownloadProgress(TotalDownloadCount(), finishedCount, totalBytes, finishedBytes);
    }
    SetProgress(totalBytes == 0 ? 1.0f : static_cast<float>(finishedBytes) / static_cast<float>(totalBytes));
    if (finishedCount < TotalDownloadCount()) {
        return false;
    }
    const bool ok = firstError.empty();
    if (ok) {
        Succeed();
    } else {
        Fail(firstError);
    }
    if (OnDownloadOver) {
        OnDownloadOver(ok);
    }
    return true;
}

} // namespace assets
