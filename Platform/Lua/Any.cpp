#include "Platform/Lua/Any.h"

namespace lua {

Any Any::FromStack(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return {};
    case LUA_TBOOLEAN:
        return Any(lua_toboolean(L, idx) != 0);
    case LUA_TNUMBER:
        if (lua_isinteger(L, idx)) {
            return Any(int64_t{lua_tointeger(L, idx)});
        }
        return Any(double{lua_tonumber(L, idx)});
    case LUA_TSTRING: {
        size_t size = 0;
        const char* text = lua_tolstring(L, idx, &size);
        return Any(std::string(text, size));
    }
    default: {
        Any value(Reference::FromStack(L, idx));
        detail::Holder* holder = detail::ToHolder(L, idx);
        value.referenceType = holder ? holder->info->name : luaL_typename(L, idx);
        return value;
    }
    }
}

void Any::Push(lua_State* L) const {
    std::visit(
        [L](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                lua_pushnil(L);
            } else if constexpr (std::is_same_v<V, bool>) {
                lua_pushboolean(L, value);
            } else if constexpr (std::is_same_v<V, int64_t>) {
                lua_pushinteger(L, value);
            } else if constexpr (std::is_same_v<V, double>) {
                lua_pushnumber(L, value);
            } else if constexpr (std::is_same_v<V, std::string>) {
                lua_pushlstring(L, value.data(), value.size());
            } else if (!value.PushTo(L)) {
                lua_pushnil(L);
            }
        },
        storage);
}

std::string Any::TypeName() const {
    if (IsNil()) {
        return "nil";
    }
    if (IsBool()) {
        return "boolean";
    }
    if (IsNumber()) {
        return "number";
    }
    if (IsString()) {
        return "string";
    }
    return referenceType;
}

} // namespace lua
