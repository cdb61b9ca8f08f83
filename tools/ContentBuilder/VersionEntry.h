#pragma once

#include <optional>
#include <string>

namespace contentbuilder {

struct VersionOptions {
    // Output folders of two builds of one package (BuildPackage), the new one newer.
    std::string oldFolder;
    std::string newFolder;
    // The version file to write; created when missing.
    std::string versionFile;
    std::string appId;
    std::string appVersion;
};

// The resource versions an entry was given.
struct WrittenEntry {
    std::string res;
    std::string latestRes;
};

// Writes the app's entry of the version file: the app version, the old resource version as the
// lowest one the app must have and the new one as the newest. None, with the reason, when the
// versions or the file are not usable; the file is then left as it was.
std::optional<WrittenEntry> WriteVersionEntry(const VersionOptions& options, std::string& error);

} // namespace contentbuilder
