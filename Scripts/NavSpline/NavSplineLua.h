#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the navigation classes.
void BindNavSplinePathInfo(lua::Environment& environment);
void BindNavSplineStation(lua::Environment& environment);
void BindNavSplineManager(lua::Environment& environment);
