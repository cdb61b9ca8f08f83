#pragma once

#include "Platform/Lua/Shared.h"
#include "Platform/Lua/Stack.h"
#include "Platform/Render/Material.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace render {

// Item types that cross as Lua sequences: mesh arrays and material slots.
template <class T>
constexpr bool kLuaListItem =
    std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
    std::is_same_v<T, int> || std::is_same_v<T, std::shared_ptr<Material>>;

} // namespace render

namespace lua {

// A Lua sequence, converted item by item.
template <class T> struct Value<std::vector<T>, std::enable_if_t<render::kLuaListItem<T>>> {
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
        idx = lua_absindex(L, idx);
        if (!lua_istable(L, idx)) {
            detail::ThrowArgument(L, idx, Doc().c_str());
        }
        const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, idx));
        std::vector<T> items;
        // The length of a sparse table can be far beyond what it holds: a hole fails the
        // conversion below, so only a modest start is reserved.
        items.reserve(static_cast<size_t>(std::min(count, kListReserveLimit)));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(L, idx, i);
            items.push_back(Value<T>::Get(L, lua_gettop(L)));
            lua_pop(L, 1);
        }
        return items;
    }
    static void Push(lua_State* L, const std::vector<T>& items) {
        lua_createtable(L, static_cast<int>(items.size()), 0);
        lua_Integer i = 0;
        for (const T& item : items) {
            Value<T>::Push(L, item);
            lua_rawseti(L, -2, ++i);
        }
    }
    static std::string Doc() { return Value<T>::Doc() + "[]"; }
};

} // namespace lua
