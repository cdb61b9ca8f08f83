#pragma once

#include "Platform/Assets/Manifest.h"
#include "Scripts/GameLaunch/PatchManager/PatchStages.h"
#include "Scripts/GameLaunch/PatchManager/UnzipFolderListing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The package manifests that a patch archive brings, read in the unzip folder before they move in.
namespace new_manifest {

// The package's manifest in the unzip folder; none when the archive holds none or it does not parse.
std::optional<assets::Manifest> Load(const PatchFolders& folders);
// "" when every manifest among the files parses and its entries for the content files among them
// agree with those files in hash, size and CRC32; else the first problem.
std::string CheckAgainstFiles(const std::vector<UnzipFile>& files);
// "" when the unzip folder holds the package's manifest of the target version, or holds none and the
// active one is of that version (a move resumed after its last file); else what is missing.
std::string CheckTarget(const PatchFolders& folders, const std::string& targetVersion);
// The size that the manifest gives for the file of this name; none when it lists no such file.
std::optional<uint64_t> FileSize(const assets::Manifest& manifest, std::string_view fileName);

} // namespace new_manifest
