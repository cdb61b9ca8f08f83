#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Spline/SplineContainer.h"
#include "Scripts/NavSpline/NavAgentLua.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavSplinePath.h"

#include <cstdint>
#include <vector>

// A path crosses from Lua as a sequence of integers.
template <> struct lua::Value<std::vector<std::int32_t>> {
    static int Score(lua_State* L, int idx) { return lua_istable(L, idx) ? 1 : -1; }
    static std::vector<std::int32_t> Get(lua_State* L, int idx) {
        if (!lua_istable(L, idx))
            detail::ThrowArgument(L, idx, "integer[]");
        std::vector<std::int32_t> numbers;
        // The length of a table with holes can be far beyond its entries: grow with what is read.
        const auto count = static_cast<lua_Integer>(lua_rawlen(L, idx));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(L, idx, i);
            numbers.push_back(Value<std::int32_t>::Get(L, lua_gettop(L)));
            lua_pop(L, 1);
        }
        return numbers;
    }
    static std::string Doc() { return "integer[]"; }
};

namespace texts = nav_agent_texts;

void BindNavSplinePath(lua::Environment& environment) {
    using P = NavSplinePath;
    lua::Class<P, engine::Component>(environment.State(), texts::kLuaPath)
        .Method("Init", &P::Init)
        .Doc("", {"splineContainer", "animator", "speed", "switchRunSpeed"})
        .Method("StartNavigate", &P::StartNavigate)
        .Doc("Follows the triples (spline index, start knot, signed knot count) of pathInfo.", {"pathInfo"})
        .Method("SetPause", &P::SetPause)
        .Doc("", {"isPause"})
        .Method("StopNavigate", &P::StopNavigate)
        .Method("ChangeAnimName", &P::ChangeAnimName)
        .Doc("", {"animId", "name"})
        .Property("IsMoving", &P::IsMoving)
        .Property(
            "OnComplete", [](const P& path) { return ScriptCallOf(path.OnComplete); },
            [](P& path, const std::optional<lua::Function>& function) {
                path.OnComplete = NativeCallOf(function);
            });
}
