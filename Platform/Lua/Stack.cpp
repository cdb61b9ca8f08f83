/*
 * Holds the non-template half of the value conversions: message formatting, the shared argument
 * errors, the class ancestry check and the string list conversion.
 */
#include "Platform/Lua/Stack.h"

#include "Platform/Lua/ListValue.h"

#include <cstdarg>
#include <cstdio>

namespace lua {

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, on a copy because a va_list can't be walked twice; "%d" with
    // 42 gives 2, and the second pass writes 3 bytes with the terminator.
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
    // For a bound object the message names its class instead of the bare Lua type name, userdata.
    if (Holder* holder = ToHolder(L, idx)) {
        got = holder->info->name.c_str();
    }
    throw ArgumentError(Format(names::kArgument, idx, expected, got));
}

void ThrowDestroyed(const ClassInfo* info) {
    throw ArgumentError(Format(names::kDestroyedObject, info->name.c_str()));
}

bool IsA(const ClassInfo* info, const std::type_info& target) {
    // Starts at the class itself, so a class counts as its own ancestor.
    for (; info; info = info->base) {
        if (*info->type == target) {
            return true;
        }
    }
    return false;
}

} // namespace detail

std::vector<std::string> Value<std::vector<std::string>>::Get(lua_State* L, int idx) {
    // Only strings: a number among the items is refused, not turned into text.
    return GetList<std::string>(L, idx, names::kDocStrings, [idx](lua_State* L, int item) {
        if (lua_type(L, item) != LUA_TSTRING) {
            lua_pop(L, 1);
            detail::ThrowArgument(L, idx, names::kDocStrings);
        }
        size_t size = 0;
        const char* data = lua_tolstring(L, item, &size);
        return std::string(data, size);
    });
}

void Value<std::vector<std::string>>::Push(lua_State* L, const std::vector<std::string>& value) {
    PushList(L, value);
}

} // namespace lua
