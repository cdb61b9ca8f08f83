#pragma once

#include "Platform/Lua/Stack.h"

#include <nlohmann/json.hpp>

namespace lua {

// Tables as JSON-like property maps: a table whose keys are 1..n is an array, any other table
// an object with text keys (numbers as keys become their text); integers and floats stay apart.
// Functions, userdata and nested depth beyond the limit are refused.
template <> struct Value<nlohmann::json> {
    static constexpr int kMaxDepth = 64;
    static int Score(lua_State*, int) { return 1; }
    static nlohmann::json Get(lua_State* L, int idx);
    static void Push(lua_State* L, const nlohmann::json& value);
    static std::string Doc() { return "table"; }
};

} // namespace lua
