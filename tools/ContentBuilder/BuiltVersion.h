#pragma once

#include "Platform/Assets/Manifest.h"

#include <filesystem>
#include <optional>
#include <string>

namespace contentbuilder {

// A package version as the build mode left it: the Remote folder and the manifest in it.
struct BuiltVersion {
    std::filesystem::path remote;
    assets::Manifest manifest;

    std::filesystem::path FileOf(const assets::BundleInfo& bundle) const { return remote / bundle.fileName; }
    std::filesystem::path ManifestFile() const;
    // The bundle's file, when its MD5 and size are those its manifest entry gives.
    std::optional<std::filesystem::path> CheckedFile(const assets::BundleInfo& bundle,
                                                     std::string& error) const;
};

// An old and a new version of one package, the new one newer.
struct VersionPair {
    BuiltVersion oldVersion;
    BuiltVersion newVersion;
    // The new version as the patch manager writes it in archive names and host paths.
    std::string target;
};

// Reads the one package manifest of a build output folder; none with the reason.
std::optional<BuiltVersion> LoadBuiltVersion(const std::string& outputFolder, std::string& error);
std::optional<VersionPair> LoadVersionPair(const std::string& oldFolder, const std::string& newFolder,
                                           std::string& error);

} // namespace contentbuilder
