#pragma once

#include "tools/ContentBuilder/ContentBuilder.h"
#include "tools/ContentBuilder/PatchArchive.h"
#include "tools/ContentBuilder/VersionEntry.h"

#include <optional>
#include <string>
#include <vector>

namespace contentbuilder {

enum class Mode { Help, Build, Patch, Version };

// What one run of the program is asked to do; only the options of its mode are filled.
struct Command {
    Mode mode = Mode::Help;
    BuildOptions build;
    PatchOptions patch;
    VersionOptions version;
};

// The command of the arguments after the program name; none, with the reason, for a usage error.
std::optional<Command> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

} // namespace contentbuilder
