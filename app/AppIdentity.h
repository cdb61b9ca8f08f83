#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

// Who the app is, from App.json at the root of the content folder: the app identifier and app
// version that the version file's entries are matched against, the asset package the content
// is built as, and the project's layer table, which travels with the app as project settings do.
struct AppIdentity {
    std::string identifier;
    std::string version;
    std::string package;
    // Null when the file names no layers.
    nlohmann::json layers;
};

// None when the content folder has no App.json (the built-in identity holds then); else the identity,
// or none with the reason in `error` when the file is refused.
std::optional<AppIdentity> ReadAppIdentity(const std::filesystem::path& contentFolder, std::string& error);

// Reads the content's identity, checks it and makes it the app's, its layer table included; false
// with the reason, and then nothing of it is applied.
bool ApplyAppIdentity(const std::filesystem::path& contentFolder, std::string& error);
