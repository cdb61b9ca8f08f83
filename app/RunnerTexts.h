#pragma once

#include <cstdint>
#include <string_view>

// Fixed texts and numbers of the `gameclient` runner: content layout, console lines, exit statuses.
namespace runner_texts {

// Exit statuses.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitLimit = 3;
inline constexpr int kMaxExitStatus = 255;

// Layout of a built-in content folder.
inline constexpr std::string_view kFirstSceneFile = "FirstScene.json";
inline constexpr std::string_view kFirstSceneName = "FirstScene";
inline constexpr std::string_view kBuiltinFolder = "StreamingAssets";
// The app's identity at the root of a content folder, and its members.
inline constexpr std::string_view kIdentityFile = "App.json";
inline constexpr std::string_view kIdentityId = "identifier";
inline constexpr std::string_view kIdentityVersion = "version";
inline constexpr std::string_view kIdentityPackage = "package";
// Optional: the project's layer table (docs/formats.md, "Layer table").
inline constexpr std::string_view kIdentityLayers = "layers";
// Three short texts and a table of at most 32 layer names: anything larger is not read.
inline constexpr std::uintmax_t kMaxIdentityBytes = 64 * 1024;
// Below the persistent data folder.
inline constexpr std::string_view kPreferencesFile = "preferences.json";
inline constexpr std::string_view kTemporaryFolder = "cache";

// Component types that the first scene names.
inline constexpr std::string_view kLauncherComponent = "GameLaunch";
inline constexpr std::string_view kUIAssetManagerComponent = "UIAssetManagerEntity";
inline constexpr std::string_view kVideoPlayerComponent = "VideoPlayer";
inline constexpr std::string_view kSoundPlayerComponent = "SoundPlayer";
inline constexpr std::string_view kWebViewComponent = "WebView";
inline constexpr std::string_view kWebControllerComponent = "UIWebController";

// Members of scene documents that the first-scene check reads.
inline constexpr std::string_view kSceneObjects = "objects";
inline constexpr std::string_view kSceneChildren = "children";
inline constexpr std::string_view kSceneComponents = "components";
inline constexpr std::string_view kSceneType = "type";
inline constexpr std::string_view kSceneFields = "fields";

// Log levels of --log-level.
inline constexpr std::string_view kLevelInfo = "info";
inline constexpr std::string_view kLevelWarning = "warning";
inline constexpr std::string_view kLevelError = "error";

// Lua's header of a stack traceback: an error line holding it is a script error.
inline constexpr std::string_view kLuaTraceback = "stack traceback:";

// Replaced by the embedded server's address in the URL options.
inline constexpr std::string_view kServePlaceholder = "{serve}";

// Console lines (numbered placeholders).
inline constexpr std::string_view kMessagePrefix = "gameclient: ";
inline constexpr std::string_view kNoContentFolder = "the content folder {0} does not exist";
inline constexpr std::string_view kNoFirstScene = "the content folder {0} has no first scene ({1})";
inline constexpr std::string_view kBadFirstScene = "the first scene {0} cannot be read: {1}";
inline constexpr std::string_view kNoDataFolder = "cannot create the data folder {0}: {1}";
inline constexpr std::string_view kServeFailed = "cannot serve {0}: {1}";
inline constexpr std::string_view kStarting = "content folder {0}, data folder {1}";
inline constexpr std::string_view kServing = "serving {0} at {1}";
inline constexpr std::string_view kNoLauncher = "the first scene {0} built no GameLaunch";
inline constexpr std::string_view kScriptErrorStop =
    "stopped at the first script error (--fail-on-script-error): {0}";
inline constexpr std::string_view kStartupFailed = "the game scripts failed at start-up: {0}";
inline constexpr std::string_view kSceneRefused = "the first scene {0} was refused (see the log above)";
inline constexpr std::string_view kEndedNormally = "the game ended after {0} frames ({1:.1f} s)";
inline constexpr std::string_view kEndedWithStatus = "the game ended with status {0} after {1} frames: {2}";
inline constexpr std::string_view kNoReason = "no error was logged";
inline constexpr std::string_view kFrameLimit = "stopped at the frame limit ({0} frames)";
inline constexpr std::string_view kTimeLimit = "stopped at the time limit ({0:.1f} s, {1} frames)";
inline constexpr std::string_view kNotJson = "not a JSON document: {0}";
inline constexpr std::string_view kNoLauncherFields = "no GameLaunch component with fields";
inline constexpr std::string_view kNoAppConfig = "the GameLaunch component names no app configuration";
inline constexpr std::string_view kConfigMissing =
    "the app configuration {0} is missing from {1} or is not JSON";
inline constexpr std::string_view kConfigRefused = "the app configuration {0} in {1} is refused: {2}";
inline constexpr std::string_view kIdentityNotJson = "the app identity {0} is not a JSON object";
inline constexpr std::string_view kIdentityTooLarge = "the app identity {0} is larger than {1} bytes";
inline constexpr std::string_view kIdentityMember = "\"{0}\" must be a non-empty text";
inline constexpr std::string_view kIdentityRefused = "the app identity {0} is refused: {1}";
inline constexpr std::string_view kIdentityBadVersion =
    "the app identity {0} is refused: the version \"{1}\" is not a dotted version of 2 to 4 numbers";
inline constexpr std::string_view kIdentityLayersShape = "\"{0}\" must be an object of layer names";
inline constexpr std::string_view kIdentityBadLayers =
    "the app identity {0} is refused: its layer table is refused (the error before says why)";
inline constexpr std::string_view kIdentityPackageMismatch =
    "the app identity {0} names the package {1}, but the client loads the package {2}";
inline constexpr std::string_view kProgress = "download {0} / {1} ({2}/s)";
inline constexpr std::string_view kProgressDone = "download {0} / {1} ended";

} // namespace runner_texts
