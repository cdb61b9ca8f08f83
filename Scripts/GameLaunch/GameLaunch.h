#pragma once

#include "Platform/Assets/Handles.h"
#include "Platform/Assets/InitializeParameters.h"
#include "Platform/Assets/ResourceDownloader.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Routine.h"
#include "Platform/UI/GImage.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/Config/ServerURLConfig.h"
#include "Scripts/GameLaunch/AppConfig.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lua {
class Environment;
}

// The component on the first scene where the client starts: it starts the log relay and the launch
// funnel, applies device settings, starts the asset system, shows the login visuals, waits for the
// publisher SDK where it must answer first and hands over to the Lua host. A restart asked for by
// the scripts brings the client back up on new content. Main thread only.
class GameLaunch : public ComponentSingleton<GameLaunch> {
public:
    using LoginHandle = std::shared_ptr<assets::HandleBase>;

    GameLaunch();

    // Serialized fields, set by the first scene.
    int PlayMode = static_cast<int>(assets::PlayMode::EditorSimulate);
    AppConfig appConfig;
    std::optional<ServerURLConfig> serverURLConfig;
    std::shared_ptr<ui::GImage> logoImg;
    std::shared_ptr<ui::GImage> loginBgImg;
    engine::Ref<video::VideoPlayer> loginVideo;
    engine::Ref<engine::SceneObject> reporterGo;

    // What the scripts read of the app configuration.
    bool LoginUI() const { return appConfig.LoginUI; }
    ERechargeMode RechargeMode() const { return appConfig.RechargeMode; }
    EGMMode GMMode() const { return appConfig.GMMode; }
    bool Reporter() const { return appConfig.Reporter; }
    bool Debug() const { return appConfig.Debug; }
    bool AccountHistory() const { return appConfig.AccountHistory; }
    bool InnerBtn() const { return appConfig.InnerBtn; }
    // None when the scene sets no server list.
    std::optional<std::vector<ServerURL>> ServerURLs();
    bool NeedCheckResUpdate() const { return PlayMode == static_cast<int>(assets::PlayMode::Host); }

    // Brings the client back up on new content, one frame later; ignored while a restart runs.
    void RestartGame();
    void ShowLoginVideo(bool show);

    // Device settings applied once at start-up.
    void DeviceSetup();
    void SetQualityByDevice();
    // Phones only: caps the render resolution to a 720 x 1280 portrait reference.
    void CapResolution();
    // Relays error, assert and exception lines to the SDK bridge, cut at the stack separator.
    static void ForwardLogToSdk(const std::string& message, const std::string& stackTrace,
                                engine::LogType type);

    void ShowLoginVisuals();
    // Releases every handle the login visuals keep.
    void HideLoginVisuals();
    const std::vector<LoginHandle>& GetLoginHandles() const { return loginHandles; }
    static int GetLoginLanguage();
    static bool IsFestivalSkinActive();

    // Quality level 0, 1 or 2 from the memory, processor and graphics-memory tiers.
    static int QualityLevelFor(int memoryMb, int processorCount, int frequencyMhz, int graphicsMemoryMb);
    // The capped size for a screen, or none when the screen stays as it is.
    static std::optional<std::pair<int, int>> CappedResolution(int screenWidth, int screenHeight);

    void Deserialize(const nlohmann::json& fields) override;
    void Serialize(nlohmann::json& fields) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LaunchRoutine();
    engine::Routine StartGameRoutine(bool restart);
    engine::RoutineId StartGame(bool restart);
    // Restart steps up to the tag download; the downloader to wait for, when it has files.
    std::shared_ptr<assets::ResourceDownloader> RestartAssets();
    engine::Routine LoadUIPackageMapping();
    void HandOver();
    void KeepLoginSprite(const std::shared_ptr<ui::GImage>& image, const std::string& location,
                         bool nativeSize);
    void KeepLoginVideo(const std::string& location);
    void ResolveSceneFields();

    std::vector<LoginHandle> loginHandles;
    engine::RoutineId restartRoutine = 0;
    int logReceiver = 0;

    // Names the scene gives; resolved when the launcher starts.
    std::string appConfigName;
    std::string serverURLConfigName;
    std::string logoImgName;
    std::string loginBgImgName;
    std::string loginVideoName;
    std::string reporterGoName;
};

// Registers GameLaunch and its two mode enumerations for the scripts.
void BindGameLaunch(lua::Environment& environment);
