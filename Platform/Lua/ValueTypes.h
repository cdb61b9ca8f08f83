#pragma once

#include <lua5.4/lua.hpp>

namespace lua {

// The math value types as copied userdata with fields: Vector2, Vector3, Vector4 (also used
// for colours, fields r g b a) and Quaternion (x y z w).
void RegisterValueTypes(lua_State* L);

} // namespace lua
