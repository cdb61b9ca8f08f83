#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the small scene components the scripts reach.
void BindLoopScenes(lua::Environment& environment);
void BindSwitchLight(lua::Environment& environment);
