#pragma once

#include "Platform/Assets/AssetType.h"
#include "Platform/Assets/Manifest.h"

#include <optional>
#include <string>
#include <vector>

namespace assets {

struct PlannedFile {
    std::string location;
    std::string relativePath; // from the source folder, '/' separated
    AssetType type = AssetType::Any;
};

struct PlannedBundle {
    std::string name;
    std::vector<std::string> tags;
    bool encoded = false;
    bool raw = false;
    bool builtin = true;
    std::vector<PlannedFile> files;
};

// A source folder grouped into bundles as its recipe says; the content builder and the editor simulation
// both start from it.
struct PackagePlan {
    std::string package;
    std::string version;
    std::vector<PlannedBundle> bundles;
};

std::optional<PackagePlan> PlanPackage(const std::string& sourceFolder, std::string& error);
// The manifest of a plan whose assets are the loose source files.
Manifest SimulatedManifest(const PackagePlan& plan);

} // namespace assets
