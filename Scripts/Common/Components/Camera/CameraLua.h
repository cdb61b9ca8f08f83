#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the scene camera and its swipe gesture.
void BindCameraController(lua::Environment& environment);
void BindMapSwipeGesture(lua::Environment& environment);
