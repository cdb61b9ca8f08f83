/*
 * Runs the work that follows the download: unzip, merge, MD5 check and move, each as a job on a
 * worker thread. A Start method checks its needs and hands a job to StartStage; Update notices
 * that the worker is done, and FinishStage joins it and starts the next stage or raises the final
 * event. The worker shares only the progress, the stop flag and its outcome with the main thread,
 * and the done flag publishes the outcome. StopWorker ends a stage early.
 */
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"

#include "Platform/Engine/Preferences.h"
#include "Scripts/Common/Download/DownloadHandlerFileRange.h"
#include "Scripts/Common/SDK/CheckPoint.h"
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "Scripts/GameLaunch/PatchManager/PatchLog.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchPaths.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Saved at once, because the flag is there for the case that the app ends without warning.
void PersistFlag(std::string_view key, int value) {
    engine::Preferences::SetInt(std::string(key), value);
    engine::Preferences::Save();
}

} // namespace

std::string_view PatchManager::StageKey(Stage stage) {
    switch (stage) {
    case Stage::Unzip:
        return patch_texts::kUnzipStageKey;
    case Stage::Merge:
        return patch_texts::kMergeStageKey;
    case Stage::Md5:
        return patch_texts::kMd5StageKey;
    // None has no key of its own and would get the move key, so FinishStage tests for None before
    // it asks.
    case Stage::Move:
    case Stage::None:
        break;
    }
    return patch_texts::kMoveStageKey;
}

bool PatchManager::StageRefused(std::string_view stage) const {
    // The thread is tested as well, since assigning to a std::thread that is still joinable would
    // end the process. A refusal is only logged; no event tells the scripts.
    if (!downloading && runningStage == Stage::None && !worker.thread.joinable())
        return false;
    patch_log::Error(patch_texts::kLogStageRefused, stage);
    return true;
}

void PatchManager::StartStage(Stage stage, UpdateEvent event, std::function<StageOutcome(StageControl)> job) {
    // Set before the event, so that a handler calling StartUpdate or CheckUpdate from inside it is
    // turned away as busy.
    runningStage = stage;
    worker.done.store(false);
    worker.stop.store(false);
    error.clear();
    RaiseUpdateEvent(event);
    // Saved before the thread starts, so there is no moment of work that an abrupt end would leave
    // unmarked.
    PersistFlag(StageKey(stage), 1);
    updateProgress.progress.store(0.0f);
    worker.thread = std::thread([this, job = std::move(job)] {
        // A job has to report failure through its StageOutcome, because an exception leaving the
        // thread's function would end the process.
        StageOutcome outcome = job(StageControl{updateProgress.progress, worker.stop});
        worker.outcome = std::move(outcome);
        // The release store pairs with the acquire load in Update: once done is seen as true, the
        // outcome written before it is complete.
        worker.done.store(true, std::memory_order_release);
    });
}

void PatchManager::StartUnzip() {
    if (StageRefused(patch_texts::kStartUnzip))
        return;
    auto folders = patch_paths::Folders(patchFileName);
    if (!folders || folders->archivePath.empty() || !fs::is_regular_file(folders->archivePath)) {
        Fail(UpdateEvent::UnzipFailed, fmt::format(fmt::runtime(patch_texts::kErrNoArchive),
                                                   folders ? folders->archivePath : patchFileName));
        return;
    }
    std::error_code failure;
    const auto size = fs::file_size(folders->archivePath, failure);
    const int64_t length = failure ? 0 : static_cast<int64_t>(size);
    // If the probe announced 500 bytes and the file has 480, the transfer is at fault, so
    // DownloadFailed is raised rather than UnzipFailed. A size of zero means unknown and skips the
    // comparison.
    if (updateProgress.sizeToDownload > 0 && length != updateProgress.sizeToDownload) {
        Fail(UpdateEvent::DownloadFailed,
             fmt::format(fmt::runtime(patch_texts::kErrArchiveLength), folders->archivePath, length,
                         updateProgress.sizeToDownload));
        return;
    }
    if (!HasSpaceFor(length)) {
        Fail(UpdateEvent::ShortOfSpace,
             fmt::format(fmt::runtime(patch_texts::kErrShortOfSpace), SpaceFor(length)));
        return;
    }
    // The unzipped files may take up no more than the space just asked for.
    const auto limit = static_cast<uint64_t>(SpaceFor(length));
    // The job holds its own copy of the folders, so nothing the main thread does later changes
    // what the worker uses.
    StartStage(Stage::Unzip, UpdateEvent::StartUnzipRes, [folders = *folders, limit](StageControl control) {
        return patch_stages::Unzip(folders, control, limit);
    });
}

void PatchManager::StartMerge() {
    if (StageRefused(patch_texts::kStartMerge))
        return;
    auto folders = patch_paths::Folders(patchFileName);
    if (!folders) {
        Fail(UpdateEvent::MergeFailed, std::string(patch_texts::kLogNoPackage));
        return;
    }
    // The captures are evaluated here, so the resource version is read on the calling thread and
    // not by the worker.
    StartStage(Stage::Merge, UpdateEvent::MergeBundle,
               [folders = *folders, url = patchUrl, version = GameUtility::GetResVersion()](
                   StageControl control) { return patch_stages::Merge(folders, control, url, version); });
}

void PatchManager::StartMd5() {
    if (StageRefused(patch_texts::kStartMd5))
        return;
    auto folders = patch_paths::Folders(patchFileName);
    if (!folders) {
        Fail(UpdateEvent::CheckMd5Failed, std::string(patch_texts::kLogNoPackage));
        return;
    }
    StartStage(Stage::Md5, UpdateEvent::CheckMd5, [folders = *folders](StageControl control) {
        return patch_stages::CheckMd5(folders, control);
    });
}

void PatchManager::StartMove() {
    if (StageRefused(patch_texts::kStartMove))
        return;
    auto folders = patch_paths::Folders(patchFileName);
    if (!folders) {
        Fail(UpdateEvent::MoveFailed, std::string(patch_texts::kLogNoPackage));
        return;
    }
    // Read from the preferences rather than from the version entry, which does not exist when a
    // stage is entered without a check.
    const std::string target = engine::Preferences::GetString(std::string(patch_texts::kTargetVersionKey));
    StartStage(Stage::Move, UpdateEvent::MoveBundle, [folders = *folders, target](StageControl control) {
        return patch_stages::Move(folders, control, target);
    });
}

// A stopped stage keeps its saved flag, so the next start resumes it; nothing of it stays running.
void PatchManager::StopWorker() {
    worker.stop.store(true);
    // Blocks until the job returns, so how long this takes depends on how soon the job looks at
    // the stop flag. Without a started thread it does nothing.
    if (worker.thread.joinable())
        worker.thread.join();
    runningStage = Stage::None;
    worker.done.store(false);
    worker.stop.store(false);
    worker.outcome = {};
}

void PatchManager::Update() {
    // No stage runs during a download, so the worker needs no look here. Speed and progress are
    // copied from the handler once per frame.
    if (downloading) {
        if (rangeHandler) {
            updateProgress.sizeDownloaded = rangeHandler->CurrentSize();
            updateProgress.speed = rangeHandler->Speed();
            updateProgress.progress.store(rangeHandler->DownloadProgress());
        }
        return;
    }
    if (runningStage != Stage::None && worker.done.load(std::memory_order_acquire))
        FinishStage();
}

// The stage is set back to None before anything else is started, because the next Start method
// would otherwise be refused.
void PatchManager::FinishStage() {
    worker.thread.join();
    const Stage finished = runningStage;
    runningStage = Stage::None;
    worker.done.store(false);
    StageOutcome outcome = std::move(worker.outcome);
    error = outcome.error;
    // Cleared after a failure too, so a failed stage is not resumed at the next start; only an
    // interrupted one is.
    if (finished != Stage::None)
        PersistFlag(StageKey(finished), 0);
    switch (finished) {
    case Stage::Unzip: {
        // The archive goes whether or not the unzip worked. It has served its purpose or proved
        // unusable, and an error in deleting it is ignored.
        if (auto folders = patch_paths::Folders(patchFileName); folders && !folders->archivePath.empty()) {
            std::error_code ignored;
            fs::remove(folders->archivePath, ignored);
        }
        if (!error.empty())
            return Fail(UpdateEvent::UnzipFailed, error);
        RecordCheckPoint(static_cast<int32_t>(CheckPoint::UnzipResDone));
        return StartMerge();
    }
    case Stage::Merge:
        if (!error.empty())
            return Fail(UpdateEvent::MergeFailed, error);
        // Problems noted by a merge that still succeeded are only logged; the MD5 check that
        // follows judges the result.
        if (!outcome.mergeLog.empty())
            patch_log::Error(patch_texts::kLogMergeProblems, outcome.mergeLog);
        return StartMd5();
    case Stage::Md5:
        if (!error.empty())
            return Fail(UpdateEvent::CheckMd5Failed, error);
        RecordCheckPoint(static_cast<int32_t>(CheckPoint::CheckResDone));
        return StartMove();
    case Stage::Move:
        if (error.empty())
            return RaiseUpdateEvent(UpdateEvent::UpdateComplete);
        // After a resumed update a failed move leads to a fresh check, which clears the error and
        // the work files; the scripts get the events of that check instead of MoveFailed.
        if (resumed) {
            patch_log::Error(patch_texts::kLogStageError, error);
            return CheckUpdate();
        }
        return Fail(UpdateEvent::MoveFailed, error);
    case Stage::None:
        return;
    }
}

// Routines stop first and the worker is joined next, so neither uses the members reset below. The
// request goes as well, because its completion holds a bare pointer to this object. Dropping the
// handler last releases the script's function.
void PatchManager::OnDestroy() {
    StopAllRoutines();
    StopWorker();
    downloading = false;
    rangeHandler = nullptr;
    download.reset();
    OnUpdateEvent = nullptr;
}
