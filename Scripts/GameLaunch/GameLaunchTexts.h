#pragma once

#include <string_view>

// Fixed texts of the launcher: scene fields, preference keys, login-visual locations and log formats.
namespace game_launch_texts {

// Members of the launcher's component fields in the first scene.
inline constexpr std::string_view kFieldPlayMode = "PlayMode";
inline constexpr std::string_view kFieldAppConfig = "appConfig";
inline constexpr std::string_view kFieldServerURLConfig = "serverURLConfig";
inline constexpr std::string_view kFieldLogoImg = "logoImg";
inline constexpr std::string_view kFieldLoginBgImg = "loginBgImg";
inline constexpr std::string_view kFieldLoginVideo = "loginVideo";
inline constexpr std::string_view kFieldReporterGo = "reporterGo";

// Persisted preferences.
inline constexpr std::string_view kLoginLanguageKey = "GameLaunch.LoginLanguage";
inline constexpr std::string_view kFestivalSkinStartKey = "GameLaunch.FestivalSkinStart";
inline constexpr std::string_view kFestivalSkinEndKey = "GameLaunch.FestivalSkinEnd";

// Skins of the login visuals; the normal skin's name is also the video address once hidden.
inline constexpr std::string_view kFestivalSkin = "festival";
inline constexpr std::string_view kNormalSkin = "normal";
// Asset locations of the login visuals: the logo takes the skin and the language code.
inline constexpr std::string_view kLogoLocationFormat = "LoginLogo_{0}_{1}";
inline constexpr std::string_view kBackgroundPrefix = "LoginBg_";
inline constexpr std::string_view kVideoPrefix = "LoginVideo_";
// English, the language whose logo every skin has.
inline constexpr int kFallbackLanguage = 10;

// Where an engine log message ends and the stack trace the SDK should see begins.
inline constexpr std::string_view kLogStackSeparator = "\n";

// Log lines.
inline constexpr std::string_view kGraphicsDevice = "Graphics device: {0}";
inline constexpr std::string_view kQualityLine =
    "Device memory {0} MB, cores {1}, frequency {2} MHz, graphics memory {3} MB, graphics device {4}: "
    "quality level {5}";
inline constexpr std::string_view kDeviceName = "Device: {0}";
inline constexpr std::string_view kResolutionLine = "Render resolution capped to {0} x {1}";
inline constexpr std::string_view kRestartDownloadSize = "Restart download: {0} MiB";
inline constexpr std::string_view kRestartDownloadFailed = "Restart download of tag {0} failed: {1}";
inline constexpr std::string_view kRestartIgnored = "RestartGame ignored: a restart is running";
inline constexpr std::string_view kStepFailed = "Launch step {0} failed: {1}";
inline constexpr std::string_view kNoPackage = "Launch step {0}: there is no default asset package";
inline constexpr std::string_view kVisualFailed = "Login visual {0} could not be loaded: {1}";
inline constexpr std::string_view kNoUIAssetManager = "No UIAssetManagerEntity below the launcher";
inline constexpr std::string_view kConfigFailed = "Launcher field {0}: resource {1} unusable: {2}";
inline constexpr std::string_view kFieldType = "Launcher field {0}: expected {1}";
inline constexpr std::string_view kObjectMissing = "Launcher field {0}: no scene object named {1}";
inline constexpr std::string_view kNoVideoPlayer = "Launcher field {0}: object {1} has no video player";
inline constexpr std::string_view kNotLoaded = "not loaded";
inline constexpr std::string_view kExpectedText = "a text";
inline constexpr std::string_view kExpectedInteger = "an integer";

// Names of the steps in failure lines.
inline constexpr std::string_view kStepLoggerStartup = "LoggerHelper.Startup";
inline constexpr std::string_view kStepCheckPoints = "AnalyticsSDK";
inline constexpr std::string_view kStepAvatarPath = "PhotoPicker.SetAvatarPath";
inline constexpr std::string_view kStepSdkInit = "VornikSDK.Init";
inline constexpr std::string_view kStepVideoCreate = "VideoProblem.OnVideoCreate";
inline constexpr std::string_view kStepRestart = "Restart";
inline constexpr std::string_view kStepLoginVisuals = "ShowLoginVisuals";
inline constexpr std::string_view kStepHandOver = "LuaManager";
inline constexpr std::string_view kStepCacheWipe = "PatchManager.ClearAllCacheFiles";
inline constexpr std::string_view kStepGameStart = "NativeCallbackReceiver.OnGameStart";
inline constexpr std::string_view kStepForwardLog = "VornikSDK.LogException";

} // namespace game_launch_texts
