#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the doors and their manager.
void BindSimDoor(lua::Environment& environment);
