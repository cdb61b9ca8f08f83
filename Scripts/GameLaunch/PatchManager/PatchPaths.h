#pragma once

#include "Scripts/GameLaunch/PatchManager/PatchStages.h"

#include <optional>
#include <string>

namespace assets {
class ResourcePackage;
}

// Where the content update finds its package, work files and hosts.
namespace patch_paths {

// The default asset package, or the package of the default name; null when there is none.
assets::ResourcePackage* Package();
// The work folders of the package for a patch archive name (which may be empty); none without a package.
std::optional<PatchFolders> Folders(const std::string& patchFileName);
std::string PlatformFolder();
// The version URL with forward slashes and the current UTC time attached, so every request differs.
std::string CacheBustedUrl(const std::string& baseUrl);

} // namespace patch_paths
