#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

class GameLaunch;

// What the command line changes in the launcher that the first scene builds.
struct LauncherOverrides {
    std::optional<int> playMode;
    std::optional<std::string> versionUrl;
    std::optional<std::string> resourceUrl;
};

// Reads the first scene and checks the app configuration that its launcher names among the built-in
// resources. None, with the reason, when the scene or the configuration cannot be read.
std::optional<nlohmann::json> LoadFirstScene(const std::filesystem::path& file, std::string& error);

// Applies the overrides to the launcher before it starts.
void ApplyOverrides(GameLaunch& launcher, const LauncherOverrides& overrides);
