/*
 * Exposes the route record to Lua as a value: scripts may read and write t, but can only read the
 * knots and the length, which is 0 while the record has no baked spline.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/NavSpline/NavSplineKnotsLua.h"
#include "Scripts/NavSpline/NavSplineLua.h"
#include "Scripts/NavSpline/NavSplinePathInfo.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

void BindNavSplinePathInfo(lua::Environment& environment) {
    using P = NavSplinePathInfo;
    lua::Class<P>(environment.State(), nav_spline_texts::kLuaPathInfo, lua::Semantics::Value)
        .Property("Knots", [](const P& info) { return info.Knots; })
        .Field("t", &P::t)
        .Property("Length",
                  [](const P& info) { return info.LinearSpline ? info.LinearSpline->GetLength() : 0.0f; })
        .Method("IsEmpty", [](const P& info) { return info.IsEmpty(); });
}
