#pragma once

#include <atomic>
#include <string>

// Where the stages of a content update read and write.
struct PatchFolders {
    std::string archivePath;
    std::string unzipFolder;
    std::string bundleCacheRoot;
    std::string rawCacheRoot;
    std::string manifestFolder;
    std::string builtinRoot;
};

// What a stage shares with the main thread while it runs: progress (0..1) out, a stop request in.
struct StageControl {
    std::atomic<float>& progress;
    const std::atomic<bool>& stop;
};

struct StageOutcome {
    std::string error;
    // Merge only: one line per patch that could not be applied.
    std::string mergeLog;
};

// The four stages after the download, each run on a worker thread of its own. A stop request is
// honoured between files. Nothing is written or deleted outside the unzip folder and the cache.
namespace patch_stages {

StageOutcome Unzip(const PatchFolders& folders, StageControl control);
// patchUrl and resVersion only go into the merge log.
StageOutcome Merge(const PatchFolders& folders, StageControl control, const std::string& patchUrl,
                   const std::string& resVersion);
// Every content file's name must be its MD5; files are hashed in parallel.
StageOutcome CheckMd5(const PatchFolders& folders, StageControl control);
StageOutcome Move(const PatchFolders& folders, StageControl control);

} // namespace patch_stages
