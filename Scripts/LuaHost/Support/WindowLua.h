#pragma once

namespace lua {
class Environment;
}

// Lua registration of the window whose lifecycle a script table receives. Runs after ui::BindUI.
void BindLuaWindow(lua::Environment& environment);
