#pragma once

#include "Platform/Lua/Stack.h"
#include "Platform/Spline/SplineKnotIndex.h"

#include <vector>

// A list of knot references crosses to Lua as a sequence of SplineKnotIndex values.
template <> struct lua::Value<std::vector<spline::SplineKnotIndex>> {
    static int Score(lua_State* L, int idx) { return lua_istable(L, idx) ? 1 : -1; }
    static std::vector<spline::SplineKnotIndex> Get(lua_State* L, int idx) {
        std::vector<spline::SplineKnotIndex> knots;
        const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, idx));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(L, idx, i);
            knots.push_back(Value<spline::SplineKnotIndex>::Get(L, -1));
            lua_pop(L, 1);
        }
        return knots;
    }
    static void Push(lua_State* L, const std::vector<spline::SplineKnotIndex>& knots) {
        lua_createtable(L, static_cast<int>(knots.size()), 0);
        for (std::size_t i = 0; i < knots.size(); ++i) {
            Value<spline::SplineKnotIndex>::Push(L, knots[i]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
    }
    static std::string Doc() { return Value<spline::SplineKnotIndex>::Doc() + "[]"; }
};
