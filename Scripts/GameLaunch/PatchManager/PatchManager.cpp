/*
 * Decides whether an update is needed and raises the events that report its course. StartUpdate
 * either enters a saved stage or goes on to CheckUpdate, which tries the configured version URLs
 * in turn until one yields an entry for this app. That entry is compared by app version first and
 * by resource version second, and an outdated resource version leads to DecideDownload. Version
 * texts arrive through a callback, so checkNumber ties an answer to the check that asked for it.
 * Fail stores the error before raising its event, so a handler can read it.
 */
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"

#include "Platform/Application/Application.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Patch/Bspath.h"
#include "Scripts/Common/Download/DownloadTexts.h"
#include "Scripts/Common/Download/WebDownloader.h"
#include "Scripts/Common/SDK/AnalyticsSDK.h"
#include "Scripts/Common/SDK/VornikSDK.h"
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "Scripts/GameLaunch/AppConfig.h"
#include "Scripts/GameLaunch/PatchManager/DottedVersion.h"
#include "Scripts/GameLaunch/PatchManager/PatchLog.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchNames.h"
#include "Scripts/GameLaunch/PatchManager/PatchPaths.h"

#include <filesystem>

namespace {

// Saves at once, so the value survives an abrupt end of the app. StartUpdate, StartMove and
// ClearAllCacheFiles read such keys back, possibly in a later run.
void Persist(std::string_view key, const std::string& value) {
    engine::Preferences::SetString(std::string(key), value);
    engine::Preferences::Save();
}

} // namespace

// The worker thread writes into members of this object, so it is joined before they go; destroying
// a std::thread that is still joinable would end the process. After OnDestroy there is nothing
// left to join.
PatchManager::~PatchManager() {
    StopAllRoutines();
    StopWorker();
}

void PatchManager::SetAppConfigSource(AppConfigSource source) {
    appConfigSource = std::move(source);
}

// The pointer is fetched anew on each call rather than kept, and it is null while no source is
// set.
AppConfig* PatchManager::CurrentAppConfig() {
    return appConfigSource ? appConfigSource() : nullptr;
}

std::string PatchManager::bspath(const std::string& oldfile, const std::string& newfile,
                                 const std::string& patchfile) {
    return patch::bspath(oldfile, newfile, patchfile);
}

void PatchManager::RaiseUpdateEvent(UpdateEvent event) {
    const std::string name(UpdateEventName(event));
    engine::LogSink::Write(engine::LogType::Info, name);
    // Set ahead of the handler, which may read CanRetry for this very event.
    canRetry = CanRetryAfter(event);
    if (!OnUpdateEvent)
        return;
    // The handler runs inside this call. A std::exception from it is logged and goes no further,
    // so it cannot break off the step that raised the event.
    try {
        OnUpdateEvent(name);
    } catch (const std::exception& failure) {
        patch_log::Error(patch_texts::kLogCallbackFailed, failure.what());
    }
}

// Taking the message by value lets a caller pass the error member itself, as FinishStage does.
void PatchManager::Fail(UpdateEvent event, std::string message) {
    error = std::move(message);
    patch_log::Error(patch_texts::kLogStageError, error);
    RaiseUpdateEvent(event);
}

// A version request in flight does not count as busy: CheckUpdate may then run again, and the
// older answer is dropped by its number.
bool PatchManager::IgnoredWhileBusy(std::string_view caller) const {
    if (!IsBusy())
        return false;
    patch_log::Info(patch_texts::kLogIgnoredBusy, caller);
    return true;
}

// Analytics is a side matter: its exception is logged here so that the update goes on.
void PatchManager::RecordCheckPoint(int32_t code) {
    try {
        AnalyticsSDK::CheckPoint(code);
    } catch (const std::exception& failure) {
        patch_log::Error(patch_texts::kLogSdkFailed,
                         fmt::format(fmt::runtime(patch_texts::kWhatCheckPoint), code), failure.what());
    }
}

void PatchManager::SkipUpdate() {
    RaiseUpdateEvent(UpdateEvent::SkipUpdate);
}

void PatchManager::StartUpdate() {
    if (IgnoredWhileBusy(patch_texts::kStartUpdate))
        return;
    const std::string build = engine::Application::GetBuildGUID();
    const std::string buildKey(patch_texts::kBuildGUIDKey);
    // A missing key counts as another build. The clearing also resets the stage flags, so the
    // tests below find nothing to resume and a fresh check follows.
    if (!engine::Preferences::HasKey(buildKey) || engine::Preferences::GetString(buildKey) != build) {
        Persist(patch_texts::kBuildGUIDKey, build);
        ClearAllCacheFiles(false);
    }
    canRetry = false;
    resumed = false;
    // An interrupted unzip can be repeated only while its archive is on disk. If the saved name is
    // refused or the file is gone, control falls past the other flags to CheckUpdate, which resets
    // them.
    if (engine::Preferences::GetInt(std::string(patch_texts::kUnzipStageKey)) == 1) {
        patchFileName = engine::Preferences::GetString(std::string(patch_texts::kPatchFileNameKey));
        auto folders = patch_paths::Folders(patchFileName);
        if (patch_names::IsSafeFileName(patchFileName) && folders &&
            std::filesystem::is_regular_file(folders->archivePath)) {
            // Makes FinishStage answer a failed move with a new check instead of MoveFailed.
            resumed = true;
            // No probe has told the archive's size on this path; zero makes StartUnzip skip its
            // length comparison.
            updateProgress.sizeToDownload = 0;
            StartUnzip();
            return;
        }
    } else if (engine::Preferences::GetInt(std::string(patch_texts::kMergeStageKey)) == 1) {
        StartMerge();
        return;
    } else if (engine::Preferences::GetInt(std::string(patch_texts::kMd5StageKey)) == 1) {
        StartMd5();
        return;
    } else if (engine::Preferences::GetInt(std::string(patch_texts::kMoveStageKey)) == 1) {
        StartMove();
        return;
    }
    CheckUpdate();
}

void PatchManager::CheckUpdate() {
    if (IgnoredWhileBusy(patch_texts::kCheckUpdate))
        return;
    error.clear();
    // False keeps the package's cached content; only the work files and stage flags of an earlier
    // update go.
    ClearAllCacheFiles(false);
    // From here on, answers to earlier checks no longer match and OnVersionText ignores them.
    ++checkNumber;
    attempt = 0;
    foundVersion.reset();
    if (engine::Application::GetInternetReachability() == engine::NetworkReachability::NotReachable) {
        RaiseUpdateEvent(UpdateEvent::BadNetwork);
        return;
    }
    AppConfig* config = CurrentAppConfig();
    if (!config || config->VersionInfoURL.empty()) {
        Fail(UpdateEvent::GetVersionFailed,
             std::string(config ? patch_texts::kErrNoVersionUrl : patch_texts::kErrNoAppConfig));
        return;
    }
    RaiseUpdateEvent(UpdateEvent::StartGetVersion);
    RequestVersionText();
}

void PatchManager::RequestVersionText() {
    const std::string url = patch_paths::CacheBustedUrl(CurrentAppConfig()->GetVersionInfoURL(attempt));
    // Counts the requests already sent, so while an answer is handled its own try is attempt - 1.
    ++attempt;
    engine::Ref<PatchManager> self(this);
    const uint64_t check = checkNumber;
    WebDownloader::Instance()->DownloadText(
        url,
        [self, check, url](const std::string& text) {
            if (self)
                self->OnVersionText(check, url, text);
        },
        maxVersionFileBytes);
}

// Each answer to the current check ends in TryNextVersionUrl, good or bad. Errors are only noted
// here, since a later URL may still succeed.
void PatchManager::OnVersionText(uint64_t check, const std::string& url, const std::string& text) {
    if (check != checkNumber)
        return;
    if (text == download_texts::kTextDownloadFailed) {
        error = fmt::format(fmt::runtime(patch_texts::kErrVersionText), url, maxVersionFileBytes);
    } else {
        std::string parseError;
        auto infos = VersionInfos::Parse(VersionInfos::CleanText(text), parseError);
        const std::string& identifier = engine::AppInfo::Current().identifier;
        const std::string appId = identifier.empty() ? std::string(patch_texts::kDefaultAppId) : identifier;
        if (!infos) {
            error = parseError;
            patch_log::Error(patch_texts::kLogVersionParse, attempt - 1, parseError);
        } else if (const VersionInfo* entry = infos->Find(appId)) {
            foundVersion = *entry;
            remoteVersion = *entry;
            isSimple = entry->rv == engine::AppInfo::Current().version;
            gf = entry->gf == 1;
            sr = entry->sr == 1;
        } else {
            error = fmt::format(fmt::runtime(patch_texts::kErrNoEntry), appId);
        }
    }
    TryNextVersionUrl();
}

// With two URLs, the first failure arrives with attempt 1, and 1 < 2 sends another request; the
// second arrives with attempt 2, so GetVersionFailed is raised with the error of the last try.
void PatchManager::TryNextVersionUrl() {
    AppConfig* config = CurrentAppConfig();
    if (foundVersion) {
        error.clear();
        if (config)
            config->UpdatePriorityUrlIndex(attempt - 1);
        CompareAppVersion();
    } else if (config && attempt < static_cast<int64_t>(config->VersionInfoURL.size())) {
        RaiseUpdateEvent(UpdateEvent::StartGetVersion);
        RequestVersionText();
    } else {
        attempt = 0;
        RaiseUpdateEvent(UpdateEvent::GetVersionFailed);
    }
}

// On malformed text the failure event has already gone out when this returns empty, so callers
// just return.
std::optional<DottedVersion> PatchManager::ParseVersion(std::string_view what, const std::string& text) {
    auto version = DottedVersion::Parse(text);
    if (!version)
        Fail(UpdateEvent::GetVersionFailed,
             fmt::format(fmt::runtime(patch_texts::kErrBadVersion), what, text));
    return version;
}

void PatchManager::CompareAppVersion() {
    const VersionInfo& remote = *foundVersion;
    auto remoteApp = ParseVersion(patch_texts::kRemoteAppVersion, remote.version);
    if (!remoteApp)
        return;
    auto localApp = ParseVersion(patch_texts::kLocalAppVersion, engine::AppInfo::Current().version);
    if (!localApp)
        return;
    // A newer app takes precedence: resource versions are not compared then. A missing appUrl is
    // logged, but the event is raised all the same.
    if (*remoteApp > *localApp) {
        if (remote.appUrl.empty())
            patch_log::Error(patch_texts::kLogNoAppUrl, remote.bundleId);
        RaiseUpdateEvent(UpdateEvent::NeedUpdateApp);
        return;
    }
    CompareResVersion();
}

void PatchManager::CompareResVersion() {
    RecordCheckPoint(static_cast<int32_t>(CheckPoint::CheckUpdateRes));
    const VersionInfo& remote = *foundVersion;
    const std::string localText = GameUtility::GetResVersion();
    auto local = ParseVersion(patch_texts::kLocalResVersion, localText);
    if (!local)
        return;
    auto lowest = ParseVersion(patch_texts::kRemoteResVersion, remote.res);
    if (!lowest)
        return;
    // The entry's res is the lowest version allowed and latestRes, if given, the one to reach.
    // With local 1.0.3, res 1.0.2 and latestRes 1.0.5 a patch is wanted but not forced; with res
    // 1.0.4 it is forced; with local 1.0.5 the content is up to date.
    std::optional<DottedVersion> target = lowest;
    if (!remote.latestRes.empty() &&
        !(target = ParseVersion(patch_texts::kLatestResVersion, remote.latestRes)))
        return;
    forceUpdate = *lowest > *local;
    if (*target > *local) {
        const std::string name =
            fmt::format(fmt::runtime(patch_texts::kPatchNameFormat), localText, target->ToString());
        // The name becomes part of a file path and a URL, so it is tested before it is stored or
        // used.
        if (!patch_names::IsSafeFileName(name)) {
            Fail(UpdateEvent::DownloadFailed,
                 fmt::format(fmt::runtime(patch_texts::kErrUnsafePatchName), name));
            return;
        }
        patchFileName = name;
        // Both values must outlive this run: the name finds the archive for a resumed unzip or a
        // clearing, and the target version is what StartMove hands to its stage.
        Persist(patch_texts::kPatchFileNameKey, patchFileName);
        Persist(patch_texts::kTargetVersionKey, target->ToString());
        const std::string patchPath =
            fmt::format(fmt::runtime(patch_texts::kPatchPathFormat), patch_paths::PlatformFolder(),
                        target->ToString(), patchFileName);
        StartRoutine(DecideDownload(patchPath, checkNumber));
        return;
    }
    RaiseUpdateEvent(UpdateEvent::IsUptodate);
    try {
        VornikSDK::LogParam(std::string(patch_texts::kResVersionLogKey), remote.latestRes);
    } catch (const std::exception& failure) {
        patch_log::Error(patch_texts::kLogSdkFailed, patch_texts::kWhatLogParam, failure.what());
    }
}
