/*
 * Runs the start-up as coroutines, from the first launch step to the hand-over to the Lua host. A
 * first launch and a restart differ in how they prepare the asset package, then share the login
 * visuals, the SDK wait, the UI package mapping and the hand-over. Steps wrapped in RunLaunchStep
 * may fail with a standard exception without stopping the rest.
 */
#include "Scripts/GameLaunch/GameLaunch.h"

#include "Platform/Assets/AssetSystem.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Logger/LoggerHelper.h"
#include "Scripts/Common/SDK/AnalyticsSDK.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Common/SDK/VornikSDK.h"
#include "Scripts/Config/GameDefine.h"
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"
#include "Scripts/GameLaunch/GameLaunchGuard.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"
#include "Scripts/LuaHost/LuaManager.h"

namespace texts = game_launch_texts;

namespace {

constexpr int kRestartDownloadsAtOnce = 10;
constexpr int kRestartDownloadRetries = 4;
// Turns the byte count into MiB for the log: 5242880 bytes become 5.0.
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

} // namespace

engine::Routine GameLaunch::LaunchRoutine() {
    RunLaunchStep(texts::kStepLoggerStartup, [] {
        if (LoggerHelper* relay = LoggerHelper::Instance())
            relay->Startup();
    });
    // Both calls share one step, so if InitCheckPoints throws, the LaunchApp point is not sent.
    RunLaunchStep(texts::kStepCheckPoints, [] {
        AnalyticsSDK::InitCheckPoints();
        AnalyticsSDK::CheckPoint(static_cast<int32_t>(CheckPoint::LaunchApp));
    });
    DeviceSetup();
    co_await StartGameRoutine(false);
}

engine::RoutineId GameLaunch::StartGame(bool restart) {
    return StartRoutine(StartGameRoutine(restart));
}

// The order matters: the login visuals need the default package, and the scripts start only after
// the UI package mapping has been waited for.
engine::Routine GameLaunch::StartGameRoutine(bool restart) {
    if (!restart) {
        co_await AssetSystemInitialization::InitPackage(PlayMode, true);
    } else {
        // Waiting a frame first keeps the package and the script host untouched until the frame of
        // the restart request is over.
        co_await engine::NextFrame();
        std::shared_ptr<assets::ResourceDownloader> downloader = RestartAssets();
        if (downloader) {
            co_await downloader;
            // A failed download is only logged; the start-up goes on with the content at hand.
            if (downloader->Status() == assets::OperationStatus::Failed)
                Logger::LogError(texts::kRestartDownloadFailed, GameDefine::InitialPackageTag,
                                 downloader->Error());
        }
    }
    ShowLoginVisuals();
    if (!appConfig.LoginUI) {
        // Checks once per frame and ends on success or on timeout, so a failed SDK start cannot
        // hold up the launch once the timeout is reported. With appConfig.LoginUI set there is no
        // wait at all.
        while (!VornikSDK::GetInitSuccess() && !VornikSDK::GetInitTimeout())
            co_await engine::NextFrame();
    }
    co_await LoadUIPackageMapping();
    HandOver();
    RunLaunchStep(texts::kStepGameStart, [] {
        if (NativeCallbackReceiver* receiver = NativeCallbackReceiver::Instance())
            receiver->OnGameStart();
    });
}

// Replaces the default package, restarts the script host and starts the download of the initial
// content. The old package has to go before InitPackage sets up its successor, and the package
// pointer is fetched only after that. Null means there is nothing to wait for: no package, no
// downloader or no files to fetch.
std::shared_ptr<assets::ResourceDownloader> GameLaunch::RestartAssets() {
    assets::AssetSystem::DestroyPackage(std::string(GameDefine::DefaultPackage));
    // Not awaited: without async the start-up has ended when its first step returns.
    StartRoutine(AssetSystemInitialization::InitPackage(PlayMode, false));
    RunLaunchStep(texts::kStepRestart, [] {
        if (LuaManager* host = LuaManager::Instance())
            host->Restart();
    });
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package) {
        Logger::LogError(texts::kNoPackage, texts::kStepRestart);
        return nullptr;
    }
    package->ClearUnusedCacheFilesAsync();
    auto downloader = package->CreateResourceDownloader(std::string(GameDefine::InitialPackageTag),
                                                        kRestartDownloadsAtOnce, kRestartDownloadRetries);
    if (!downloader || downloader->TotalDownloadCount() == 0)
        return nullptr;
    Logger::LogError(texts::kRestartDownloadSize,
                     static_cast<double>(downloader->TotalDownloadBytes()) / kBytesPerMiB);
    // Started here, so the caller only has to await the returned downloader.
    downloader->BeginDownload();
    return downloader;
}

engine::Routine GameLaunch::LoadUIPackageMapping() {
    auto* entity = GetSceneObject().GetComponentInChildren<UIAssetManagerEntity>(true);
    if (!entity) {
        Logger::LogError(texts::kNoUIAssetManager);
        co_return;
    }
    co_await entity->LoadUIPackageHelper();
}

// Starts the scripts in the host's order: OnInit, StartHotfix, StartGame. The flag stays false if
// there is no host, if a call throws or if StartGame returns false, and these cases are treated
// alike below.
void GameLaunch::HandOver() {
    bool started = false;
    RunLaunchStep(texts::kStepHandOver, [&] {
        LuaManager* host = LuaManager::Instance();
        if (!host)
            return;
        host->OnInit();
        host->StartHotfix(false);
        started = host->StartGame();
    });
    // The cache is wiped only where NeedCheckResUpdate holds, as only then do the scripts run the
    // content update that can fetch it again.
    if (started || !NeedCheckResUpdate())
        return;
    // The content may be what broke the scripts: the next launch fetches it again.
    RunLaunchStep(texts::kStepCacheWipe, [] { PatchManager::ClearAllCacheFiles(true); });
}
