#pragma once

#include "Platform/Assets/PackagePlan.h"

#include <string>

namespace contentbuilder {

// Checks of a source folder made before anything is written: every group folder that the recipe
// names holds at least one file, and every Lua script in a text group parses. False with the
// reason (for a script: its file and line).
bool CheckSources(const std::string& sourceFolder, const assets::PackagePlan& plan, std::string& error);

} // namespace contentbuilder
