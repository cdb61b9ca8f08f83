/*
 * Exposes the navigation agent and its two enums to Lua, so that scripts can place a figure, start
 * and steer its walk and hear of its end. Methods map straight onto the C++ members, and
 * OnComplete is converted between script and native callables on each access.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/NavSpline/NavAgentLua.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavSplineAgent.h"

namespace texts = nav_agent_texts;

void BindNavSplineAgent(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Enum<AnimId>(L, texts::kLuaAnimId)
        .Value("Idle", AnimId::Idle)
        .Value("Walk", AnimId::Walk)
        .Value("Run", AnimId::Run);
    // None of the methods bound below takes this enum; a script changes the mode by calling
    // SetSpeed or SetTotalTime.
    lua::Enum<UpdateType>(L, texts::kLuaUpdateType)
        .Value("Time", UpdateType::Time)
        .Value("Speed", UpdateType::Speed);
    using A = NavSplineAgent;
    // SetDelay and SetKeepDist belong after StartNavigate in a script, since a successful start
    // resets both to 0. IsMoving, transform and collider get only a getter.
    lua::Class<A, engine::Object>(L, texts::kLuaAgent)
        .Method("SetLocation", &A::SetLocation)
        .Doc("", {"stationName", "pointName"})
        .Method("StartNavigate", &A::StartNavigate)
        .Doc("", {"endStation", "endPoint"})
        .Method("StopNavigate", &A::StopNavigate)
        .Method("SetSpeed", &A::SetSpeed)
        .Doc("", {"speed"})
        .Method("SetTotalTime", &A::SetTotalTime)
        .Doc("", {"totalTime"})
        .Method("SetDelay", &A::SetDelay)
        .Doc("", {"delayTime"})
        .Method("SetKeepDist", &A::SetKeepDist)
        .Doc("", {"dist"})
        .Method("SetPause", &A::SetPause)
        .Doc("", {"isPause"})
        .Method("SetColliderSize", &A::SetColliderSize)
        .Doc("", {"x", "y", "z"})
        .Method("ChangeAnimName", &A::ChangeAnimName)
        .Doc("", {"animId", "name"})
        .Method("Update", &A::Update)
        .Doc("", {"deltaTime"})
        .Method("Destroy", &A::Destroy)
        .Method("GetCurPathSectionName", &A::GetCurPathSectionName)
        .Method("GetKnotIndexByName", &A::GetKnotIndexByName)
        .Doc("", {"stationName", "pointName"})
        .Property("IsMoving", &A::IsMoving)
        .Property("transform", &A::GetTransform)
        .Property("collider", &A::GetCollider)
        .Property(
            "SwitchRunSpeed", [](const A& agent) { return agent.GetAnimator().SwitchRunSpeed; },
            &A::SetSwitchRunSpeed)
        .Property(
            "OnComplete", [](const A& agent) { return ScriptCallOf(agent.OnComplete); },
            [](A& agent, const std::optional<lua::Function>& function) {
                // The optional parameter admits a missing function as well as a callable one.
                agent.OnComplete = NativeCallOf(function);
            });
}
