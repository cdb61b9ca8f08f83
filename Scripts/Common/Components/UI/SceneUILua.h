#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the scene UI followers and the screen placement helper. Run after ui::BindUI.
void BindSceneUIUpdater(lua::Environment& environment);
void BindEfficientUtility(lua::Environment& environment);
