#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the sound classes.
void BindSoundManager(lua::Environment& environment);
void BindPlaySoundParam(lua::Environment& environment);
void BindSoundPlayer(lua::Environment& environment);
