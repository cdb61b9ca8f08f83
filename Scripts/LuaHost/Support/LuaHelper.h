#pragma once

#include "Platform/Lua/TypeObject.h"

#include <vector>

// The scripts' makers of native generic types. Stateless.
class LuaHelper {
public:
    using TypeList = std::vector<const lua::TypeObject*>;

    // The Callback type for the given parameter types: none or an empty list gives Callback,
    // one to three give Callback<T>, Callback<T, U>, Callback<T, U, V>; one type object per type.
    // More than three throw lua::ArgumentError, which reaches the calling script.
    static const lua::TypeObject& MakeGenericCallbackType(lua_State* L, const TypeList& paramTypes);
};
