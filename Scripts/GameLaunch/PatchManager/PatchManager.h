#pragma once

#include "Platform/Engine/Routine.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchStages.h"
#include "Scripts/GameLaunch/PatchManager/UpdateEvent.h"
#include "Scripts/GameLaunch/PatchManager/UpdateProgressInfo.h"
#include "Scripts/GameLaunch/PatchManager/VersionInfo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class AppConfig;
class DownloadHandlerFileRange;
class DottedVersion;

// Brings the client's content up to date on the scripts' request: version check, patch archive
// download, then unzip, merge, MD5 check and move into the cache, one stage at a time on a worker
// thread. A persisted flag per stage lets an update interrupted by the app's end resume there.
// Writes to the platform log directly. Main thread only, except the stage workers.
class PatchManager : public ComponentSingleton<PatchManager> {
public:
    using UpdateEventHandler = std::function<void(const std::string& eventName)>;
    using AppConfigSource = std::function<AppConfig*()>;

    // Receives every update event by name; set by the scripts.
    UpdateEventHandler OnUpdateEvent;

    ~PatchManager() override;

    // Resumes an interrupted update at its stage, else starts a fresh check.
    void StartUpdate();
    void CheckUpdate();
    // Downloads the patch archive; the scripts call it after NeedUpdateRes.
    void StartDownloadRes();
    void SkipUpdate();

    // Removes the update's work files and resets the stage flags; with clearSandbox also every
    // cached and downloaded file of the package. Refused while a download, a size probe or a stage
    // worker runs.
    static void ClearAllCacheFiles(bool clearSandbox = true);
    // "" on success, else why the patch could not be applied.
    static std::string bspath(const std::string& oldfile, const std::string& newfile,
                              const std::string& patchfile);

    UpdateProgressInfo& GetUpdateProgress() { return updateProgress; }
    const std::string& GetError() const { return error; }
    bool GetCanRetry() const { return canRetry; }
    bool GetForceUpdate() const { return forceUpdate; }
    void SetForceUpdate(bool value) { forceUpdate = value; }
    // The largest version file accepted; a larger one fails the check with GetVersionFailed.
    int64_t GetMaxVersionFileBytes() const { return maxVersionFileBytes; }
    void SetMaxVersionFileBytes(int64_t value) { maxVersionFileBytes = value; }
    // The chosen entry of the version file; once found it stays for the run.
    const std::optional<VersionInfo>& GetRemoteVersion() const { return remoteVersion; }
    static bool GetIsSimple() { return isSimple; }
    static bool GetGF() { return gf; }
    static bool GetSR() { return sr; }

    // Where the launcher's app configuration is found.
    static void SetAppConfigSource(AppConfigSource source);

    bool IsDownloading() const { return downloading; }
    bool IsProbing() const { return probing; }
    bool IsStageRunning() const { return runningStage != Stage::None; }
    bool IsBusy() const { return downloading || probing || IsStageRunning(); }

protected:
    // The per-frame poll of the download and the stages.
    void Update() override;
    void OnDestroy() override;

private:
    enum class Stage { None, Unzip, Merge, Md5, Move };

    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
        std::atomic<bool> stop{false};
        StageOutcome outcome;
    };

    static AppConfig* CurrentAppConfig();
    void RaiseUpdateEvent(UpdateEvent event);
    bool IgnoredWhileBusy(std::string_view caller) const;
    void Fail(UpdateEvent event, std::string message);

    void RequestVersionText();
    void OnVersionText(uint64_t check, const std::string& url, const std::string& text);
    void TryNextVersionUrl();
    void CompareAppVersion();
    void CompareResVersion();
    std::optional<DottedVersion> ParseVersion(std::string_view what, const std::string& text);

    engine::Routine ProbePatchSize(std::string patchPath);
    // check: the number of the version check that asked; a later check drops the result.
    engine::Routine DecideDownload(std::string patchPath, uint64_t check);
    void OnDownloadDone();

    void StartUnzip();
    void StartMerge();
    void StartMd5();
    void StartMove();
    // The saved flag that lets the next start resume an interrupted stage.
    static std::string_view StageKey(Stage stage);
    // Logs and refuses when a download or a stage is running.
    bool StageRefused(std::string_view stage) const;
    void StartStage(Stage stage, UpdateEvent event, std::function<StageOutcome(StageControl)> job);
    void FinishStage();
    void StopWorker();
    bool HasSpaceFor(int64_t bytes);
    // The free space the update asks for to handle this many bytes.
    static int64_t SpaceFor(int64_t bytes);
    void RecordCheckPoint(int32_t code);

    std::string error;
    bool canRetry = false;
    bool forceUpdate = false;
    int64_t maxVersionFileBytes = patch_texts::kDefaultMaxVersionFileBytes;
    std::optional<VersionInfo> remoteVersion;
    static inline bool isSimple = false;
    static inline bool gf = false;
    static inline bool sr = false;
    static inline AppConfigSource appConfigSource;

    // The running version check: its number (stale answers are dropped), URL tries and its entry.
    uint64_t checkNumber = 0;
    int64_t attempt = 0;
    std::optional<VersionInfo> foundVersion;

    UpdateProgressInfo updateProgress;
    std::string patchFileName;
    std::string patchUrl;
    bool resumed = false;

    bool probing = false;
    bool downloading = false;
    std::unique_ptr<web::Request> download;
    DownloadHandlerFileRange* rangeHandler = nullptr;

    Stage runningStage = Stage::None;
    Worker worker;
};
