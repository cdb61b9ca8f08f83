#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the platform utilities and the photo picker.
void BindPlatformUtil(lua::Environment& environment);
void BindPhotoPicker(lua::Environment& environment);
