/*
 * Makes the path walker scriptable as a component class. A script calls Init, then StartNavigate
 * with a flat list of triples, and learns of the end through OnComplete or by reading IsMoving.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/ListValue.h"
#include "Platform/Spline/SplineContainer.h"
#include "Scripts/NavSpline/NavAgentLua.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavSplinePath.h"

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
                // The setter wraps the Lua function in a native callback, and the getter turns it
                // back into a script value. The optional parameter lets a script pass no function.
                path.OnComplete = NativeCallOf(function);
            });
}
