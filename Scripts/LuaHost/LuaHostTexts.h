#pragma once

#include <string_view>

// Fixed texts of the Lua host, chosen together with the scripts.
namespace lua_host_texts {

inline constexpr std::string_view kChunkName = "=LuaManager";
// Placeholders: error message, stack trace.
inline constexpr std::string_view kErrorFormat = "LuaManager: {0}\n{1}";

// Module names are rewritten to paths: every search text becomes the path separator.
inline constexpr std::string_view kLoaderSearchText = ".";
inline constexpr std::string_view kLocationSeparator = "/";
// The missing-script prefix, then the location.
inline constexpr std::string_view kMissingScript = "LuaManager: no script at {0}";
// In require's error when no bundle holds the module. Placeholder: the location tried.
inline constexpr std::string_view kNotInBundles = "no script in the bundles at the location {0}";

// Placeholder: the module name as a quoted Lua string.
inline constexpr std::string_view kLoadTemplate = "require({0})";
inline constexpr std::string_view kUnloadTemplate = "package.loaded[{0}] = nil";

inline constexpr std::string_view kMainModule = "Main";
inline constexpr std::string_view kHotfixModule = "Hotfix.HotfixMain";
inline constexpr std::string_view kStartHotfix = "HotfixMain.Start()";
inline constexpr std::string_view kStopHotfix = "HotfixMain.Stop()";
inline constexpr std::string_view kGameModule = "Game.GameMain";
inline constexpr std::string_view kStartGame = "GameMain.Start()";
inline constexpr std::string_view kStopGame = "GameMain.Stop()";
inline constexpr std::string_view kBackKey = "GameMain.OnBackKey()";
inline constexpr std::string_view kPausePrefix = "GameMain.OnApplicationPause(";
inline constexpr std::string_view kPauseTrue = "true";
inline constexpr std::string_view kPauseFalse = "false";
inline constexpr std::string_view kPauseSuffix = ")";
inline constexpr std::string_view kQuit = "GameMain.OnApplicationQuit()";

// Placeholder: the operation.
inline constexpr std::string_view kDeferred =
    "LuaManager.{0} was called while Lua code runs; it is carried out when that call returns";
inline constexpr std::string_view kRestartOperation = "Restart";
inline constexpr std::string_view kDisposeOperation = "Dispose";

} // namespace lua_host_texts
