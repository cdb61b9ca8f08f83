#pragma once

namespace lua {
class Environment;
}

// Lua registration of the patch manager, its progress record and the version entry.
void BindPatchManager(lua::Environment& environment);
