#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace web {

// The app's built-in folder: the only place file URLs may read from. Unset, every file URL fails.
void SetBuiltinFolder(const std::filesystem::path& root);
std::filesystem::path GetBuiltinFolder();

// A file URL naming `file`, with the characters that need it percent-encoded.
std::string MakeFileUrl(const std::filesystem::path& file);

bool IsFileUrl(std::string_view url);
// True when a file URL names something inside the built-in folder; else sets `error`.
bool CheckFileUrl(const std::string& url, std::string& error);

} // namespace web
