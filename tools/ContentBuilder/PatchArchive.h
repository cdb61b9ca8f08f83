#pragma once

#include "Scripts/Config/ConfigTexts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contentbuilder {

struct PatchOptions {
    // Output folders of two builds of one package (BuildPackage), the new one newer.
    std::string oldFolder;
    std::string newFolder;
    // The CDN root; the archive goes to CDN/platform/<new version>/.
    std::string cdnFolder;
    std::string platformFolder = std::string(config_texts::kPlatformFolderOther);
    // Bundles shipped as binary diffs when both versions have them; every other changed file goes whole.
    std::vector<std::string> diffBundles;
};

struct PatchArchive {
    std::filesystem::path path;
    // One line for each file the archive holds.
    std::vector<std::string> contents;
};

// Writes the patch archive from the old to the new version; none with the reason, and then no archive.
std::optional<PatchArchive> BuildPatchArchive(const PatchOptions& options, std::string& error);

} // namespace contentbuilder
