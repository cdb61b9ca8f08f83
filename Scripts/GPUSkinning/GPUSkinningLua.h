#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the GPU skinning classes.
void BindGPUSkinningPlayer(lua::Environment& environment);
void BindGPUSkinningPlayerComponent(lua::Environment& environment);
