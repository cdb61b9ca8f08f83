#pragma once

#include "Platform/Lua/Function.h"

#include <optional>
#include <string>

// The cut-scene's script functions, taken from the Lua host's global table (module table, then
// function). A host without an environment counts as none.
struct PlotScripts {
    static bool HostExists();
    // None without a host, or when the module or the function is missing (then logged).
    static std::optional<lua::Function> Find(const char* function, const char* caller);
};
