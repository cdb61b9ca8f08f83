#pragma once

#include "Platform/Assets/Manifest.h"

#include <optional>
#include <string>

namespace contentbuilder {

struct BuildOptions {
    // A folder with a package.json recipe and the files it groups.
    std::string sourceFolder;
    // Receives Remote/ (every file and the manifest, as the hosts serve them) and StreamingAssets/ (the
    // built-in files, the manifest and the built-in file list).
    std::string outputFolder;
    // The built-in resources folder that holds the key texture; needed when a bundle is encoded.
    std::string resourcesFolder;
};

// Builds the package of a source folder; returns its manifest, or none with the reason.
std::optional<assets::Manifest> BuildPackage(const BuildOptions& options, std::string& error);

} // namespace contentbuilder
