#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The unzip folder's files by what the stages do with them.
enum class UnzipFileKind { Content, Patch, Manifest, NestedManifest, Skipped, Temporary, Link };

struct UnzipFile {
    std::filesystem::path path;
    UnzipFileKind kind;
};

// Every file and link below the folder, at every depth, sorted by path; links are never followed.
// Throws std::filesystem::filesystem_error when the folder cannot be listed.
std::vector<UnzipFile> ListUnzipFolder(const std::filesystem::path& folder);
