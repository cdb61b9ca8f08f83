/*
 * Covers the life of the launcher component. Start resolves the scene objects, hands the
 * configuration to the systems that need it and starts the launch routine. RestartGame and
 * ShowLoginVideo serve requests made later, and OnDestroy removes the log listener, releases the
 * login visuals and disposes of the two images. The listener id it removes is the one DeviceSetup
 * stores.
 */
#include "Scripts/GameLaunch/GameLaunch.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/GRoot.h"
#include "Scripts/Common/Components/Translate/TranslateFunc.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"
#include "Scripts/Framework/Video/VideoProblem.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"
#include "Scripts/LuaHost/LuaManager.h"

namespace texts = game_launch_texts;

namespace {

// A lookup rather than a stored pointer: it gives null when there is no launcher instance, so
// whoever calls it must be ready for null.
AppConfig* LaunchConfig() {
    return GameLaunch::HasInstance() ? &GameLaunch::Instance()->appConfig : nullptr;
}

lua::Environment* LuaHostEnvironment() {
    return LuaManager::HasInstance() ? LuaManager::Instance()->GetLuaEnv() : nullptr;
}

// An empty name counts as a field the scene leaves unset and gives null without a log line; a name
// that finds no object is logged.
engine::SceneObject* FindField(std::string_view field, const std::string& name) {
    if (name.empty())
        return nullptr;
    // Found inactive too: the log viewer starts hidden.
    engine::SceneObject* object = engine::SceneObject::Find(name, true);
    if (!object)
        Logger::LogError(texts::kObjectMissing, field, name);
    return object;
}

// A hidden image on the UI root; it shows once the login visuals give it a sprite.
std::shared_ptr<ui::GImage> CreateImage(const std::string& name) {
    if (name.empty())
        return nullptr;
    auto image = std::make_shared<ui::GImage>();
    image->SetName(name);
    image->SetVisible(false);
    ui::GRoot::Instance().AddChild(image);
    return image;
}

// Takes the pointer by reference and clears it, so a second call does nothing.
void DisposeImage(std::shared_ptr<ui::GImage>& image) {
    if (image)
        image->Dispose();
    image.reset();
}

} // namespace

GameLaunch::GameLaunch() = default;

std::optional<std::vector<ServerURL>> GameLaunch::ServerURLs() {
    if (!serverURLConfig)
        return std::nullopt;
    return serverURLConfig->GetAllServerURL();
}

void GameLaunch::RestartGame() {
    // The id of a finished restart stays stored, so a nonzero id alone does not mean busy; the
    // routine's running state decides.
    if (restartRoutine != 0 && IsRoutineRunning(restartRoutine)) {
        Logger::Log(texts::kRestartIgnored);
        return;
    }
    restartRoutine = StartGame(true);
}

void GameLaunch::ShowLoginVideo(bool show) {
    VideoProblem* videoProblem = VideoProblem::Instance();
    if (show) {
        ShowLoginVisuals();
        if (loginVideo && videoProblem)
            videoProblem->OnVideoPlay(*loginVideo);
    } else {
        HideLoginVisuals();
        if (loginVideo && videoProblem)
            videoProblem->OnVideoStop(*loginVideo);
    }
    // Both branches meet here, so the scene object follows the flag even when there is no
    // VideoProblem to notify.
    if (loginVideo)
        loginVideo->GetSceneObject().SetActive(show);
}

void GameLaunch::Start() {
    ResolveSceneFields();
    AssetSystemInitialization::SetAppConfigSource(LaunchConfig);
    PatchManager::SetAppConfigSource(LaunchConfig);
    // Both read the configuration once: the Lua host before it creates an environment.
    LuaManager::SetLuaBytes(appConfig.LuaBytes);
    TranslateFunc::Instance()->Configure(appConfig);
    // The receiver binds the dispatcher of whatever environment the Lua host has when the game starts.
    NativeCallbackReceiver::SetEnvironmentProvider(LuaHostEnvironment);
    // Comes last, so that the routine finds the providers and settings above already in place.
    StartRoutine(LaunchRoutine());
}

void GameLaunch::OnDestroy() {
    // An id of 0 means that no listener is registered, as before DeviceSetup has run.
    if (logReceiver != 0)
        engine::LogSink::RemoveLogReceived(logReceiver);
    logReceiver = 0;
    HideLoginVisuals();
    DisposeImage(logoImg);
    DisposeImage(loginBgImg);
}

void GameLaunch::ResolveSceneFields() {
    // Fields are resolved just while empty, so one that is already set is kept and a repeated call
    // adds no second image to the UI root.
    if (!logoImg)
        logoImg = CreateImage(logoImgName);
    if (!loginBgImg)
        loginBgImg = CreateImage(loginBgImgName);
    if (!reporterGo)
        reporterGo = FindField(texts::kFieldReporterGo, reporterGoName);
    if (loginVideo)
        return;
    if (engine::SceneObject* object = FindField(texts::kFieldLoginVideo, loginVideoName)) {
        loginVideo = object->GetComponent<video::VideoPlayer>();
        // FindField has already logged a missing object; this error is for an object that exists
        // but has no video player.
        if (!loginVideo)
            Logger::LogError(texts::kNoVideoPlayer, texts::kFieldLoginVideo, loginVideoName);
    }
}
