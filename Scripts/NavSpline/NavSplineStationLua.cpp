/*
 * Lets Lua scripts query a station's knots and routes, and registers the class with the component
 * types that scripts may use.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/NavSpline/NavSplineLua.h"
#include "Scripts/NavSpline/NavSplineStation.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

void BindNavSplineStation(lua::Environment& environment) {
    using S = NavSplineStation;
    // Failed lookups do not raise errors here: knot queries yield the invalid reference and route
    // queries an empty record, which a script can test with IsEmpty.
    lua::Class<S, engine::Component>(environment.State(), nav_spline_texts::kLuaStation)
        .Method("GetKnotIndexByName", &S::GetKnotIndexByName)
        .Doc("", {"name"})
        .Method("GetPositionByKnotIndex", &S::GetPositionByKnotIndex)
        .Doc("", {"knotIndex"})
        .Method("GetRandomIdleKnot", &S::GetRandomIdleKnot)
        .Method("FindPath", &S::FindPath)
        .Doc("", {"startIndex", "endIndex"})
        .Method("ChangePath", &S::ChangePath)
        .Doc("", {"endIndex", "oldPathInfo"})
        .Method("RefreshPaths", &S::RefreshPaths);
    lua::ComponentTypes::Allow<S>();
}
