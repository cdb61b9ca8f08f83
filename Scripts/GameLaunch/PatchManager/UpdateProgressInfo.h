#pragma once

#include <atomic>
#include <cstdint>

// The progress record that the scripts read while an update runs. Stage workers write only
// `progress`; everything else is written on the main thread. Copies are snapshots.
struct UpdateProgressInfo {
    UpdateProgressInfo() = default;
    UpdateProgressInfo(const UpdateProgressInfo& other) { *this = other; }
    UpdateProgressInfo& operator=(const UpdateProgressInfo& other) {
        sizeToDownload = other.sizeToDownload;
        sizeDownloaded = other.sizeDownloaded;
        numFilesToDownload = other.numFilesToDownload;
        numFilesDownloaded = other.numFilesDownloaded;
        progress.store(other.progress.load());
        speed = other.speed;
        return *this;
    }

    int64_t sizeToDownload = 0;
    int64_t sizeDownloaded = 0;
    // Kept for the scripts; this system does not fill them.
    int32_t numFilesToDownload = 0;
    int32_t numFilesDownloaded = 0;
    // Of the running step, 0 to 1.
    std::atomic<float> progress{0.0f};
    // Bytes per second, as the download handler reports it.
    float speed = 0.0f;
};
