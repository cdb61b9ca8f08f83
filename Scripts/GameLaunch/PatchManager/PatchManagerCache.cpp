/*
 * Puts the update back to its starting state by deleting the work files and zeroing the stage
 * flags, and on request empties the package's sandbox too. CheckUpdate runs it before each check,
 * and StartUpdate when the build has changed.
 */
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"

#include "Platform/Assets/ResourcePackage.h"
#include "Platform/Engine/Preferences.h"
#include "Scripts/GameLaunch/PatchManager/PatchLog.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchNames.h"
#include "Scripts/GameLaunch/PatchManager/PatchPaths.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The same keys that StageKey returns; a new stage needs its key in both places, or its flag would
// survive a clearing.
constexpr std::string_view kStageKeys[] = {patch_texts::kUnzipStageKey, patch_texts::kMergeStageKey,
                                           patch_texts::kMd5StageKey, patch_texts::kMoveStageKey};

void DeleteWorkFiles(const std::string& savedName) {
    // A refused name is replaced by an empty one, so no archive is deleted by it while the unzip
    // folder still goes.
    const bool safeName = patch_names::IsSafeFileName(savedName);
    if (!savedName.empty() && !safeName)
        patch_log::Error(patch_texts::kLogClearUnsafeName, savedName);
    auto folders = patch_paths::Folders(safeName ? savedName : std::string());
    if (!folders) {
        patch_log::Info(patch_texts::kLogNoPackage);
        return;
    }
    if (!folders->archivePath.empty())
        fs::remove(folders->archivePath);
    std::error_code failure;
    fs::remove_all(folders->unzipFolder, failure);
    if (failure)
        patch_log::Error(patch_texts::kLogClearFolderFailed, failure.message());
}

} // namespace

void PatchManager::ClearAllCacheFiles(bool clearSandbox) {
    // HasInstance is asked first so that a clearing does not touch Instance when there is no
    // manager.
    if (HasInstance() && Instance()->IsBusy()) {
        patch_log::Error(patch_texts::kLogClearRefused);
        return;
    }
    try {
        DeleteWorkFiles(engine::Preferences::GetString(std::string(patch_texts::kPatchFileNameKey)));
    } catch (const std::exception& failure) {
        patch_log::Error(patch_texts::kLogClearFailed, failure.what());
    }
    // Reset even if deleting failed, so that the next start does not resume a stage on partly
    // removed files.
    for (std::string_view key : kStageKeys)
        engine::Preferences::SetInt(std::string(key), 0);
    engine::Preferences::Save();
    if (clearSandbox) {
        try {
            if (assets::ResourcePackage* package = patch_paths::Package())
                package->ClearPackageSandbox();
        } catch (const std::exception& failure) {
            patch_log::Error(patch_texts::kLogClearFailed, failure.what());
        }
    }
    patch_log::Info(patch_texts::kLogClearDone, clearSandbox);
}
