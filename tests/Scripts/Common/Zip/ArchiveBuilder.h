#pragma once

#include "tests/support/Files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ziptest {

struct Entry {
    std::string name;
    std::string content;
    // A Unix symbolic link whose target is `content`.
    bool link = false;
    bool stored = false;
};

// Writes an archive with exactly these raw entry names (no checks), in this order.
void WriteArchive(const std::filesystem::path& path, const std::vector<Entry>& entries);
std::vector<std::string> EntryNames(const std::filesystem::path& archive);
using testsupport::ReadFile;
using testsupport::WriteFile;
// Every path below `folder`, relative and sorted.
std::vector<std::string> ListTree(const std::filesystem::path& folder);

} // namespace ziptest
