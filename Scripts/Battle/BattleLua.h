#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the battle formation scene's components.
void BindBattle(lua::Environment& environment);
