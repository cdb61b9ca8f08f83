#pragma once

namespace lua {
class Environment;
}

// Lua registration of the Lua host.
void BindLuaManager(lua::Environment& environment);
