/*
 * Carries a downloaded patch archive into the asset caches in four stages, meant to run as Unzip,
 * Merge, CheckMd5, Move. They hand over their work only through the unzip folder: each lists what
 * the one before left there. Merge turns patches into full bundles, CheckMd5 compares content with
 * its hash names, and Move renames the files into the caches and the manifest folder. Progress and
 * the stop request travel through the shared atomics in StageControl. Failures inside the guarded
 * steps come back as text in StageOutcome::error, where empty means success; problems of single
 * patches go to mergeLog instead.
 */
#include "Scripts/GameLaunch/PatchManager/PatchStages.h"

#include "Platform/Assets/CacheInfo.h"
#include "Platform/Assets/FileDigest.h"
#include "Platform/Patch/Bspath.h"
#include "Scripts/Common/Utility/ZipUtil.h"
#include "Scripts/GameLaunch/PatchManager/NewManifest.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchNames.h"
#include "Scripts/GameLaunch/PatchManager/UnzipFolderListing.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace patch_stages {
namespace {

// Upper bound for HashAll, counting the calling thread.
constexpr unsigned kMaxHashThreads = 8;

// An empty job counts as complete, which also avoids 0/0. One of four gives 0.25.
float Fraction(size_t done, size_t total) {
    return total == 0 ? 1.0f : static_cast<float>(done) / static_cast<float>(total);
}

void AddLine(std::string& log, const std::string& line) {
    if (!log.empty())
        log += '\n';
    log += line;
}

// The old bundle a patch applies to: the cached copy first, else the built-in one.
std::optional<fs::path> FindOldFile(const PatchFolders& folders, const std::string& oldName) {
    if (auto cached = assets::CacheDataPath(folders.bundleCacheRoot, oldName);
        cached && fs::is_regular_file(*cached))
        return fs::path(*cached);
    // Built-in bundles lie flat in one folder as hash plus bundle extension, whereas the cached
    // path comes from CacheDataPath.
    const fs::path builtin =
        fs::path(folders.builtinRoot) / (oldName + std::string(patch_texts::kBundleExtension));
    if (fs::is_regular_file(builtin))
        return builtin;
    return std::nullopt;
}

// What a patch may write: the size the new manifest gives for its bundle, else the free space.
int64_t OutputLimit(const PatchFolders& folders, const std::optional<assets::Manifest>& manifest,
                    const std::string& fileName) {
    // A size from the manifest is clamped before the cast, so a huge unsigned value cannot turn
    // negative. When the manifest does not know the file, control falls through to the free space.
    if (manifest)
        if (auto size = new_manifest::FileSize(*manifest, fileName))
            return static_cast<int64_t>(std::min<uint64_t>(*size, std::numeric_limits<int64_t>::max()));
    std::error_code failure;
    const fs::space_info space = fs::space(folders.unzipFolder, failure);
    // A failed query gives a limit of 0 instead of an exception.
    return failure ? 0
                   : static_cast<int64_t>(
                         std::min<uintmax_t>(space.available, std::numeric_limits<int64_t>::max()));
}

void ApplyPatch(const PatchFolders& folders, const std::optional<assets::Manifest>& manifest,
                const fs::path& patchFile, const std::string& patchUrl, const std::string& resVersion,
                StageControl control, std::string& log) {
    // The log shows the name with its extension, while the split needs the stem: OLD_NEW.patch is
    // taken apart as OLD and NEW.
    const std::string name = patchFile.filename().string();
    auto halves = patch_names::SplitPatchName(patchFile.stem().string());
    if (!halves) {
        AddLine(log, fmt::format(fmt::runtime(patch_texts::kMergeBadName), name));
        return;
    }
    // A missing old file is only logged. The caller then deletes the patch as it does any other
    // handled one.
    auto oldFile = FindOldFile(folders, halves->first);
    if (!oldFile) {
        AddLine(log, fmt::format(fmt::runtime(patch_texts::kMergeNoOldFile), halves->first, name, patchUrl,
                                 resVersion));
        return;
    }
    // The output is named after the new hash, so CheckMd5 later tests the patched bundle against
    // the very hash its patch promised.
    const std::string newName = halves->second + std::string(patch_texts::kBundleExtension);
    const fs::path newFile = fs::path(folders.unzipFolder) / newName;
    // The limits hold a pointer to the stop flag, so a stop can be seen while a long patch is
    // being applied.
    const patch::Limits limits{OutputLimit(folders, manifest, newName), &control.stop};
    const std::string failure =
        patch::bspath(oldFile->string(), newFile.string(), patchFile.string(), limits);
    if (!failure.empty())
        AddLine(log, fmt::format(fmt::runtime(patch_texts::kMergeFailed), name, failure));
}

// Hashes the files on several threads; an entry stays empty when its file cannot be read or a stop
// was requested first.
std::vector<std::optional<std::string>> HashAll(const std::vector<fs::path>& files, StageControl control) {
    // Sized before the threads start: each thread writes only to the slots it claimed and the
    // vector never reallocates, so no lock is needed.
    std::vector<std::optional<std::string>> digests(files.size());
    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread. An index claimed just as a
        // stop arrives keeps its empty entry.
        for (size_t i = next++; i < files.size() && !control.stop.load(); i = next++) {
            digests[i] = assets::FileMd5(files[i].string());
            control.progress.store(Fraction(++done, files.size()));
        }
    };
    // hardware_concurrency may return 0, which the lower bound lifts to 1. With 16 cores and 3
    // files the upper bound is min(8, 3) = 3; with no files it is 1, which keeps the bounds of
    // clamp in order.
    const unsigned threads =
        std::clamp(std::thread::hardware_concurrency(), 1u,
                   std::min<unsigned>(kMaxHashThreads, std::max<size_t>(files.size(), 1)));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    // The threads use the counters, the files and the digests by reference, so all must end before
    // this function returns.
    for (std::thread& thread : pool)
        thread.join();
    return digests;
}

// Writes the info beside its final place and renames it, so a reader never meets a half-written
// file under the final name. Throws when the write or the rename fails.
void WriteInfoAtomically(const std::string& infoPath, const assets::CacheInfo& info) {
    const std::string temporary = infoPath + std::string(patch_texts::kTempExtension);
    if (!assets::WriteCacheInfo(temporary, info))
        throw std::runtime_error(fmt::format(fmt::runtime(patch_texts::kErrCacheInfo), infoPath));
    fs::rename(temporary, infoPath);
}

// Relies on CheckMd5 having passed: the hash is taken from the file name and is not computed again
// here.
void MoveIntoCache(const PatchFolders& folders, const fs::path& file) {
    const std::string hash = file.stem().string();
    const std::string extension = file.extension().string();
    const bool raw = extension != patch_texts::kBundleExtension;
    const std::string& root = raw ? folders.rawCacheRoot : folders.bundleCacheRoot;
    // Raw files keep their extension in the cache path; bundles are stored without one. Either
    // path is empty when the name is refused.
    auto dataPath = assets::CacheDataPath(root, hash, raw ? extension : std::string());
    auto infoPath = assets::CacheInfoPath(root, hash);
    if (!dataPath || !infoPath)
        throw std::runtime_error(fmt::format(fmt::runtime(patch_texts::kErrRefusedFile), file.string()));
    // Renaming does not create missing folders, so the target folder must exist first.
    fs::create_directories(fs::path(*dataPath).parent_path());
    // Checksum and size are read before the old entry is removed, so an unreadable new file leaves
    // the cached one in place.
    auto crc = assets::FileCrc32(file.string());
    if (!crc)
        throw std::runtime_error(fmt::format(fmt::runtime(patch_texts::kErrCacheInfo), *infoPath));
    const assets::CacheInfo info{*crc, fs::file_size(file)};
    // Old data goes before its info, so old data never stands without info or beside the info of
    // the new file. Removing a file that does not exist is no error.
    fs::remove(*dataPath);
    fs::remove(*infoPath);
    // Info before data: an interrupted move never leaves data that has no info.
    WriteInfoAtomically(*infoPath, info);
    // A rename does not copy and cannot cross file systems, so the unzip folder and the caches
    // have to share one.
    fs::rename(file, *dataPath);
}

void MoveManifest(const PatchFolders& folders, const fs::path& file) {
    const std::string name = file.filename().string();
    if (!patch_names::IsManifestName(name))
        throw std::runtime_error(fmt::format(fmt::runtime(patch_texts::kErrRefusedFile), file.string()));
    fs::create_directories(folders.manifestFolder);
    fs::rename(file, fs::path(folders.manifestFolder) / name);
}

// Data files with their info files first, manifests last: a move that fails on the way never
// leaves a new manifest active whose files are missing.
int MoveOrder(UnzipFileKind kind) {
    return kind == UnzipFileKind::Manifest ? 1 : 0;
}

} // namespace

// Creates the folder if needed and extracts into it without emptying it first, so files from an
// earlier run remain. The decompressor gets the byte limit, the progress and the stop flag
// directly.
StageOutcome Unzip(const PatchFolders& folders, StageControl control, uint64_t maxBytes) {
    StageOutcome outcome;
    control.progress.store(0.0f);
    try {
        fs::create_directories(folders.unzipFolder);
        ZipUtil::DecompressToDirectory(folders.archivePath, folders.unzipFolder, control.progress, maxBytes,
                                       &control.stop);
    } catch (const std::exception& failure) {
        outcome.error = failure.what();
    }
    return outcome;
}

// Fails as a whole only when the folder cannot be listed or a stop is requested. A handled patch
// is deleted whether it worked or not, which makes the stage resumable: if a stop arrives during
// the third of five patches, two are gone and the next run lists the remaining three.
StageOutcome Merge(const PatchFolders& folders, StageControl control, const std::string& patchUrl,
                   const std::string& resVersion) {
    StageOutcome outcome;
    std::vector<UnzipFile> patches;
    try {
        // Links with the patch extension are collected too, so that they get logged and deleted.
        // Other links stay and make CheckMd5 fail.
        for (UnzipFile& file : ListUnzipFolder(folders.unzipFolder))
            if (file.kind == UnzipFileKind::Patch ||
                (file.kind == UnzipFileKind::Link && file.path.extension() == patch_texts::kPatchExtension))
                patches.push_back(std::move(file));
    } catch (const std::exception& failure) {
        outcome.error = failure.what();
        return outcome;
    }
    // Loaded once for the whole loop; it supplies the output size limits and may be absent.
    const std::optional<assets::Manifest> manifest = new_manifest::Load(folders);
    for (size_t i = 0; i < patches.size(); ++i) {
        if (control.stop.load()) {
            outcome.error = std::string(patch_texts::kErrStopped);
            return outcome;
        }
        // Counts the patch that is about to start: with four patches it shows 0.25 during the
        // first and already 1.0 while the last is still running.
        control.progress.store(Fraction(i + 1, patches.size()));
        const fs::path& patchFile = patches[i].path;
        // The inner try confines an exception to one patch; without it the remaining patches would
        // be skipped.
        try {
            if (patches[i].kind == UnzipFileKind::Link)
                AddLine(outcome.mergeLog,
                        fmt::format(fmt::runtime(patch_texts::kMergeLink), patchFile.string()));
            else
                ApplyPatch(folders, manifest, patchFile, patchUrl, resVersion, control, outcome.mergeLog);
        } catch (const std::exception& failure) {
            AddLine(outcome.mergeLog,
                    fmt::format(fmt::runtime(patch_texts::kMergeError), patchFile.string(), failure.what()));
        }
        // A stopped patch stays for the resumed merge.
        if (control.stop.load()) {
            outcome.error = std::string(patch_texts::kErrStopped);
            return outcome;
        }
        std::error_code removeError;
        fs::remove(patchFile, removeError);
        if (removeError)
            AddLine(outcome.mergeLog, fmt::format(fmt::runtime(patch_texts::kMergeDeleteFailed),
                                                  patchFile.string(), removeError.message()));
    }
    return outcome;
}

// Ends at the first problem: a link anywhere in the folder, content whose MD5 differs from its
// name, or a manifest that disagrees with the files.
StageOutcome CheckMd5(const PatchFolders& folders, StageControl control) {
    StageOutcome outcome;
    control.progress.store(0.0f);
    std::vector<fs::path> files;
    std::vector<UnzipFile> listing;
    try {
        listing = ListUnzipFolder(folders.unzipFolder);
        for (const UnzipFile& file : listing) {
            if (file.kind == UnzipFileKind::Link) {
                outcome.error = fmt::format(fmt::runtime(patch_texts::kErrRefusedLink), file.path.string());
                return outcome;
            }
            // Patches, manifests and temporary files have no hash in their name to compare with,
            // so only content is hashed.
            if (file.kind == UnzipFileKind::Content)
                files.push_back(file.path);
        }
    } catch (const std::exception& failure) {
        outcome.error = failure.what();
        return outcome;
    }
    const auto digests = HashAll(files, control);
    for (size_t i = 0; i < files.size(); ++i) {
        // Has to come before the digest test: a stop leaves entries empty, and they would
        // otherwise be reported as MD5 mismatches.
        if (control.stop.load()) {
            outcome.error = std::string(patch_texts::kErrStopped);
            return outcome;
        }
        // The extension is not part of the hash, so the stem is compared, exactly and with letter
        // case. An unreadable file has no digest and fails the same way.
        if (!digests[i] || *digests[i] != files[i].stem().string()) {
            outcome.error = std::string(patch_texts::kErrMd5Prefix) + files[i].string();
            return outcome;
        }
    }
    // Gets the full listing, since the manifests are in there and not in the files to hash.
    outcome.error = new_manifest::CheckAgainstFiles(listing);
    if (!outcome.error.empty())
        return outcome;
    // Also covers a folder without content files, where HashAll reports no progress.
    control.progress.store(1.0f);
    return outcome;
}

// Moved files leave the unzip folder, so a run after a stop or a failure finds only the rest.
// Files already moved are not taken back.
StageOutcome Move(const PatchFolders& folders, StageControl control, const std::string& targetVersion) {
    StageOutcome outcome;
    try {
        std::vector<UnzipFile> files = ListUnzipFolder(folders.unzipFolder);
        // Runs before anything is moved, so an archive for another version leaves the caches
        // untouched.
        outcome.error = new_manifest::CheckTarget(folders, targetVersion);
        if (!outcome.error.empty())
            return outcome;
        // Manifest, A, B becomes A, B, manifest; the stable sort keeps the listing order inside
        // each group. Links and nested manifests sort with the data, so they raise their error
        // before any manifest is moved.
        std::stable_sort(files.begin(), files.end(), [](const UnzipFile& a, const UnzipFile& b) {
            return MoveOrder(a.kind) < MoveOrder(b.kind);
        });
        for (size_t i = 0; i < files.size(); ++i) {
            if (control.stop.load()) {
                outcome.error = std::string(patch_texts::kErrStopped);
                return outcome;
            }
            control.progress.store(Fraction(i + 1, files.size()));
            const UnzipFile& file = files[i];
            switch (file.kind) {
            case UnzipFileKind::Manifest:
                MoveManifest(folders, file.path);
                break;
            case UnzipFileKind::Content:
                MoveIntoCache(folders, file.path);
                break;
            case UnzipFileKind::Link:
                throw std::runtime_error(
                    fmt::format(fmt::runtime(patch_texts::kErrRefusedLink), file.path.string()));
            case UnzipFileKind::NestedManifest:
                throw std::runtime_error(
                    fmt::format(fmt::runtime(patch_texts::kErrRefusedFile), file.path.string()));
            // These kinds do not belong in a cache and simply stay in the unzip folder.
            case UnzipFileKind::Patch:
            case UnzipFileKind::Skipped:
            case UnzipFileKind::Temporary:
                break;
            }
        }
    } catch (const std::exception& failure) {
        // Receives the errors thrown by the move helpers and the file system calls as well as the
        // refusals above.
        outcome.error = failure.what();
    }
    return outcome;
}

} // namespace patch_stages
