#pragma once

#include "Platform/Lua/Environment.h"

namespace lua {

// LPeg and lua-cjson as built-ins, under names::kLpeg and names::kCjson.
void AddLpeg(Environment& environment);
void AddCjson(Environment& environment);

} // namespace lua
