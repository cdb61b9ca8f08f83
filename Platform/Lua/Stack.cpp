#include "Platform/Lua/Stack.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace lua {

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

namespace detail {

void ThrowArgument(lua_State* L, int idx, const char* expected) {
    const char* got = luaL_typename(L, idx);
    if (Holder* holder = ToHolder(L, idx)) {
        got = holder->info->name.c_str();
    }
    throw ArgumentError(Format(names::kArgument, idx, expected, got));
}

void ThrowDestroyed(const ClassInfo* info) {
    throw ArgumentError(Format(names::kDestroyedObject, info->name.c_str()));
}

bool IsA(const ClassInfo* info, const std::type_info& target) {
    for (; info; info = info->base) {
        if (*info->type == target) {
            return true;
        }
    }
    return false;
}

} // namespace detail

std::vector<std::string> Value<std::vector<std::string>>::Get(lua_State* L, int idx) {
    if (!lua_istable(L, idx)) {
        detail::ThrowArgument(L, idx, names::kDocStrings);
    }
    std::vector<std::string> items;
    lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, idx));
    // A sparse table's length can be far beyond what it holds; a hole fails below.
    items.reserve(static_cast<size_t>(std::min(count, kListReserveLimit)));
    for (lua_Integer i = 1; i <= count; ++i) {
        bool text = lua_rawgeti(L, idx, i) == LUA_TSTRING;
        if (text) {
            size_t size = 0;
            const char* data = lua_tolstring(L, -1, &size);
            items.emplace_back(data, size);
        }
        lua_pop(L, 1);
        if (!text) {
            detail::ThrowArgument(L, idx, names::kDocStrings);
        }
    }
    return items;
}

void Value<std::vector<std::string>>::Push(lua_State* L, const std::vector<std::string>& value) {
    lua_createtable(L, static_cast<int>(value.size()), 0);
    lua_Integer i = 0;
    for (const std::string& item : value) {
        lua_pushlstring(L, item.data(), item.size());
        lua_rawseti(L, -2, ++i);
    }
}

} // namespace lua
