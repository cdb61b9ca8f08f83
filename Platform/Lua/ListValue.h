#pragma once

#include "Platform/Lua/Stack.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace lua {

// The most items a list conversion reserves up front: a table's length may lie about its content.
inline constexpr lua_Integer kListReserveLimit = 4096;

// Item types whose vectors cross as Lua sequences converted item by item; a layer opts its own in.
template <class T> inline constexpr bool kListItem = false;
template <> inline constexpr bool kListItem<int> = true;

// Reads the sequence at idx: read(L, item) converts the item pushed on top and throws on one it
// refuses (it may pop the item first), so a hole in a sparse table ends the reading. A reader that
// takes nil may see holes only in a table no longer than kListReserveLimit: past that the length
// may be one the table does not hold. A refused list leaves the stack as it was.
template <class T, class Read> std::vector<T> GetList(lua_State* L, int idx, const char* doc, Read read) {
    if (!lua_istable(L, idx)) {
        detail::ThrowArgument(L, idx, doc);
    }
    const int table = lua_absindex(L, idx);
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, table));
    std::vector<T> items;
    items.reserve(static_cast<size_t>(std::min(count, kListReserveLimit)));
    const int top = lua_gettop(L);
    for (lua_Integer i = 1; i <= count; ++i) {
        const bool hole = lua_rawgeti(L, table, i) == LUA_TNIL;
        try {
            items.push_back(read(L, top + 1));
            if (hole && count > kListReserveLimit) {
                detail::ThrowArgument(L, table, doc);
            }
        } catch (...) {
            lua_settop(L, top);
            throw;
        }
        lua_pop(L, 1);
    }
    return items;
}

template <class T> void PushList(lua_State* L, const std::vector<T>& items) {
    lua_createtable(L, static_cast<int>(items.size()), 0);
    lua_Integer i = 0;
    for (const T& item : items) {
        Value<T>::Push(L, item);
        lua_rawseti(L, -2, ++i);
    }
}

// A Lua sequence of an opted-in item type.
template <class T> struct Value<std::vector<T>, std::enable_if_t<kListItem<T>>> {
    // The first item decides, so overloads can tell a list of 2-vectors from one of 4-vectors.
    static int Score(lua_State* L, int idx) {
        idx = lua_absindex(L, idx);
        if (!lua_istable(L, idx)) {
            return -1;
        }
        if (lua_rawgeti(L, idx, 1) == LUA_TNIL) {
            lua_pop(L, 1);
            return 1;
        }
        const int item = Value<T>::Score(L, lua_gettop(L));
        lua_pop(L, 1);
        return item >= 0 ? 1 : -1;
    }
    static std::vector<T> Get(lua_State* L, int idx) {
        return GetList<T>(L, idx, Doc().c_str(),
                          [](lua_State* L, int item) { return Value<T>::Get(L, item); });
    }
    static void Push(lua_State* L, const std::vector<T>& items) { PushList(L, items); }
    static std::string Doc() { return Value<T>::Doc() + "[]"; }
};

} // namespace lua
