#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// An archive entry's name checked for extraction: a relative path that cannot leave the folder it
// is extracted into.
struct ZipEntryName {
    std::filesystem::path relativePath;
    bool isFolder = false;

    // Applies the separator replacement, then refuses names that are empty, absolute (also with a
    // drive letter), or have empty or ".." components. Sets `reason` when it refuses.
    static std::optional<ZipEntryName> Parse(std::string_view name, std::string& reason);
};
