#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the routine runner (with the wait instructions it accepts) and the scripts'
// face of the message bus.
void BindRoutineRunner(lua::Environment& environment);
void BindRoutineWaits(lua::Environment& environment);
void BindLuaMessenger(lua::Environment& environment);
