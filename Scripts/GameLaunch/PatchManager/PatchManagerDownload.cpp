/*
 * Finds out how large the patch archive is, decides whether to fetch it at once or ask the
 * scripts, and downloads it. DecideDownload awaits ProbePatchSize, which leaves its result in
 * patchUrl, error and updateProgress, and then raises an event or calls StartDownloadRes or
 * StartUnzip. The request owns the file handler while rangeHandler only points at it, so the
 * pointer is cleared whenever the request is let go. A finished transfer passes through
 * OnDownloadDone into the unzip stage.
 */
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"

#include "Platform/Application/Application.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Download/DownloadHandlerFileRange.h"
#include "Scripts/Common/Platform/PlatformUtil.h"
#include "Scripts/Common/SDK/CheckPoint.h"
#include "Scripts/GameLaunch/AppConfig.h"
#include "Scripts/GameLaunch/PatchManager/PatchLog.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchPaths.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace {

// The whole text has to be a number: "1024" gives 1024, while "1024 bytes" or a value beyond 64
// bits gives 0. DecideDownload takes zero or less as an unknown size.
int64_t ParseLength(const std::string& text) {
    int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size() ? value : 0;
}

int64_t FileLength(const std::string& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    return failure ? 0 : static_cast<int64_t>(size);
}

// Marks a size probe as running for as long as it waits, also when its routine is stopped.
class ProbeMark {
public:
    explicit ProbeMark(bool& probing) : probing(probing) { probing = true; }
    ~ProbeMark() { probing = false; }
    // A copy's destructor would clear the flag while the probe is still waiting.
    ProbeMark(const ProbeMark&) = delete;
    ProbeMark& operator=(const ProbeMark&) = delete;

private:
    bool& probing;
};

bool OnLocalNetwork() {
    return engine::Application::GetInternetReachability() ==
           engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Prefers the request's own error text and falls back to the status line when there is none.
std::string FailureText(const web::Request& request) {
    if (!request.GetError().empty())
        return request.GetError();
    return request.GetResponse().statusLine;
}

} // namespace

// Three times the size, saturated at the largest 64-bit count.
int64_t PatchManager::SpaceFor(int64_t bytes) {
    // The limit is divided instead of testing the product, because a signed overflow would already
    // be undefined behaviour. An archive of 100 MB asks for 300 MB.
    constexpr int64_t limit = std::numeric_limits<int64_t>::max() / patch_texts::kSpaceFactor;
    return bytes > limit ? std::numeric_limits<int64_t>::max() : bytes * patch_texts::kSpaceFactor;
}

// If the platform gives no answer, this counts as too little space, so the update stops with
// ShortOfSpace rather than filling the disk.
bool PatchManager::HasSpaceFor(int64_t bytes) {
    try {
        return PlatformUtil::HasEnoughSpace(SpaceFor(bytes));
    } catch (const std::exception& failure) {
        patch_log::Error(patch_texts::kLogSdkFailed, patch_texts::kErrNoSpaceAnswer, failure.what());
        return false;
    }
}

// Tries each host up to kProbeTries times and stops at the first success. On return an empty error
// means success and patchUrl names the host that answered; otherwise error holds the last failure.
// The path is taken by value because the routine outlives the call that started it.
engine::Routine PatchManager::ProbePatchSize(std::string patchPath) {
    AppConfig* config = CurrentAppConfig();
    const size_t hosts = config ? config->ResURL.size() : 0;
    const auto folders = patch_paths::Folders(patchFileName);
    for (size_t i = 0; i < hosts; ++i) {
        const std::string url =
            config->GetResURL(static_cast<int64_t>(i)) + std::string(patch_texts::kUrlSeparator) + patchPath;
        patchUrl = url;
        for (int tries = 0; tries < patch_texts::kProbeTries; ++tries) {
            error.clear();
            updateProgress.sizeToDownload = 0;
            updateProgress.sizeDownloaded = 0;
            auto request = web::Request::Head(url);
            request->SetTimeout(patch_texts::kProbeTimeoutSeconds);
            request->Send();
            co_await *request;
            if (request->GetResult() != web::Result::Success) {
                error = FailureText(*request);
                patch_log::Error(patch_texts::kLogProbeFailed, url, error);
                continue;
            }
            // What is already on disk counts as downloaded, so that only the rest is weighed
            // against space and network.
            if (folders && fs::is_regular_file(folders->archivePath))
                updateProgress.sizeDownloaded = FileLength(folders->archivePath);
            updateProgress.sizeToDownload =
                ParseLength(request->GetResponseHeader(patch_texts::kLengthHeader));
            co_return;
        }
    }
}

engine::Routine PatchManager::DecideDownload(std::string patchPath, uint64_t check) {
    AppConfig* config = CurrentAppConfig();
    if (!config || config->ResURL.empty()) {
        // Without this a later StartDownloadRes could still fetch the address of an earlier check.
        patchUrl.clear();
        Fail(UpdateEvent::DownloadFailed, std::string(patch_texts::kErrNoResUrl));
        co_return;
    }
    {
        // The block ends the mark before the decisions below; StartDownloadRes would otherwise be
        // ignored as busy.
        ProbeMark mark(probing);
        co_await ProbePatchSize(patchPath);
    }
    // The probe's values belong to an older check if the number has moved on during the wait, so
    // no event is raised for them.
    if (check != checkNumber) {
        patch_log::Info(patch_texts::kLogStaleProbe);
        co_return;
    }
    // The probe has already logged this error; Fail would log it twice.
    if (!error.empty()) {
        RaiseUpdateEvent(UpdateEvent::DownloadFailed);
        co_return;
    }
    // Without a usable length the archive's size is unknown: ask unless the network is local.
    if (updateProgress.sizeToDownload <= 0) {
        if (OnLocalNetwork()) {
            RecordCheckPoint(static_cast<int32_t>(CheckPoint::UpdateResDirect));
            StartDownloadRes();
        } else {
            RaiseUpdateEvent(UpdateEvent::NeedUpdateRes);
        }
        co_return;
    }
    // With 500 MB announced and 200 MB on disk, 300 MB remain and 900 MB of space are asked for. A
    // complete archive leaves 0 and goes straight to the unzip. One longer than announced gives a
    // negative rest and goes there too, where the length comparison turns it into DownloadFailed.
    const int64_t remaining = updateProgress.sizeToDownload - updateProgress.sizeDownloaded;
    if (!HasSpaceFor(remaining)) {
        Fail(UpdateEvent::ShortOfSpace,
             fmt::format(fmt::runtime(patch_texts::kErrShortOfSpace), SpaceFor(remaining)));
    } else if (remaining < 1) {
        StartUnzip();
    } else if (OnLocalNetwork() || remaining < patch_texts::kAutoDownloadLimit) {
        RecordCheckPoint(static_cast<int32_t>(CheckPoint::UpdateResDirect));
        StartDownloadRes();
    } else {
        RaiseUpdateEvent(UpdateEvent::NeedUpdateRes);
    }
}

void PatchManager::StartDownloadRes() {
    if (IgnoredWhileBusy(patch_texts::kStartDownloadRes))
        return;
    const auto folders = patch_paths::Folders(patchFileName);
    // The scripts can call this at any moment, also before a check has set the address and the
    // name.
    if (patchUrl.empty() || patchFileName.empty() || !folders) {
        Fail(UpdateEvent::DownloadFailed, std::string(patch_texts::kErrNoPatchUrl));
        return;
    }
    RaiseUpdateEvent(UpdateEvent::StartUpdateRes);
    error.clear();
    updateProgress.sizeDownloaded = 0;
    updateProgress.progress.store(0.0f);
    patch_log::Info(patch_texts::kLogDownloadUrl, patchUrl);
    try {
        fs::create_directories(fs::path(folders->archivePath).parent_path());
        download = web::Request::Get(patchUrl);
        // The archive may grow only as far as the unzip stage's space check would still pass.
        auto handler = std::make_unique<DownloadHandlerFileRange>(
            folders->archivePath, *download, [this](int64_t bytes) { return HasSpaceFor(bytes); },
            updateProgress.sizeToDownload);
        rangeHandler = handler.get();
        download->SetDownloadHandler(std::move(handler));
    } catch (const std::exception& failure) {
        // The handler may already belong to the request, so the pointer is dropped before the
        // request is destroyed.
        rangeHandler = nullptr;
        download.reset();
        Fail(UpdateEvent::DownloadFailed, failure.what());
        return;
    }
    // Set before sending, because the completion is what clears it.
    downloading = true;
    download->SetCompletion([this](web::Request&) { OnDownloadDone(); });
    download->Send();
}

void PatchManager::OnDownloadDone() {
    const web::Result result = download->GetResult();
    if (result == web::Result::ConnectionError || result == web::Result::ProtocolError)
        error = FailureText(*download);
    // Size and room are read while the request, and with it the handler, still exists.
    updateProgress.sizeDownloaded = rangeHandler->CurrentSize();
    // The archive outgrew the room its unzip will need: a lack of space, not a failed transfer.
    const bool outOfRoom = rangeHandler->OutOfRoom();
    // Has to be false before StartUnzip, which refuses to start during a download.
    downloading = false;
    rangeHandler = nullptr;
    // The request cannot be destroyed inside its own completion.
    engine::Dispatcher::Post([done = std::shared_ptr<web::Request>(std::move(download))] {});
    if (!error.empty()) {
        patch_log::Error(patch_texts::kLogDownloadFailed, patchUrl, error);
        RaiseUpdateEvent(outOfRoom ? UpdateEvent::ShortOfSpace : UpdateEvent::DownloadFailed);
        return;
    }
    StartUnzip();
}
