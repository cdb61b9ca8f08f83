#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Replaces the file with `content`, creating its folders first.
void WriteFile(const std::filesystem::path& path, const std::string& content);

} // namespace testsupport
