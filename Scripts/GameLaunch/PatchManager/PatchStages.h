#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// Where the stages of a content update read and write.
struct PatchFolders {
    std::string archivePath;
    std::string unzipFolder;
    std::string bundleCacheRoot;
    std::string rawCacheRoot;
    std::string manifestFolder;
    // The package's manifest file name, in the manifest folder and in patch archives.
    std::string manifestFileName;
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
// honoured between files, and inside the unzip and each patch between blocks; a stopped step leaves
// no partial output. Nothing is written or deleted outside the unzip folder and the cache.
namespace patch_stages {

// The unzipped files must sum to less than maxBytes.
StageOutcome Unzip(const PatchFolders& folders, StageControl control, uint64_t maxBytes);
// Each patch may write at most the size that the new manifest gives for its bundle, or the free
// space when the manifest names none. patchUrl and resVersion only go into the merge log.
StageOutcome Merge(const PatchFolders& folders, StageControl control, const std::string& patchUrl,
                   const std::string& resVersion);
// Every content file's name must be its MD5 (files are hashed in parallel), and the new manifests
// must parse and agree with the files they list.
StageOutcome CheckMd5(const PatchFolders& folders, StageControl control);
// Refuses an archive without the package's manifest of targetVersion before moving anything; moves
// every data file with its info file first and the manifests last.
StageOutcome Move(const PatchFolders& folders, StageControl control, const std::string& targetVersion);

} // namespace patch_stages
