#pragma once

namespace lua {
class Environment;
}

// Lua registration of the window whose lifecycle a script table receives. Runs after ui::BindUI.
void BindLuaWindow(lua::Environment& environment);
// Lua registration of the scripts' makers of native generic types. Runs after the binding's own
// type objects are registered.
void BindLuaHelper(lua::Environment& environment);
