#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the scene camera, its swipe gesture and the selectors beside it.
void BindCameraController(lua::Environment& environment);
void BindMapSwipeGesture(lua::Environment& environment);
void BindSelectors(lua::Environment& environment);
