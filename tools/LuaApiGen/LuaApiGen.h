#pragma once

#include <filesystem>
#include <string>

namespace luaapigen {

// Writes the Lua annotations of every client registration into folder, replacing the .lua
// files that are there; false with the reason on failure.
bool Generate(const std::filesystem::path& folder, std::string& error);

} // namespace luaapigen
