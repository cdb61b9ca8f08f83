#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/NavSpline/NavSplineLua.h"
#include "Scripts/NavSpline/NavSplineStation.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

void BindNavSplineStation(lua::Environment& environment) {
    using S = NavSplineStation;
    lua::Class<S, engine::Component>(environment.State(), nav_spline_texts::kLuaStation)
        .Method("GetKnotIndexByName", &S::GetKnotIndexByName)
        .Method("GetPositionByKnotIndex", &S::GetPositionByKnotIndex)
        .Method("GetRandomIdleKnot", &S::GetRandomIdleKnot)
        .Method("FindPath", &S::FindPath)
        .Method("ChangePath", &S::ChangePath)
        .Method("RefreshPaths", &S::RefreshPaths);
    lua::ComponentTypes::Allow<S>();
}
