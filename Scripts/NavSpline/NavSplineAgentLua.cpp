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
    lua::Enum<UpdateType>(L, texts::kLuaUpdateType)
        .Value("Time", UpdateType::Time)
        .Value("Speed", UpdateType::Speed);
    using A = NavSplineAgent;
    lua::Class<A, engine::Object>(L, texts::kLuaAgent)
        .Method("SetLocation", &A::SetLocation)
        .Method("StartNavigate", &A::StartNavigate)
        .Method("StopNavigate", &A::StopNavigate)
        .Method("SetSpeed", &A::SetSpeed)
        .Method("SetTotalTime", &A::SetTotalTime)
        .Method("SetDelay", &A::SetDelay)
        .Method("SetKeepDist", &A::SetKeepDist)
        .Method("SetPause", &A::SetPause)
        .Method("SetColliderSize", &A::SetColliderSize)
        .Method("ChangeAnimName", &A::ChangeAnimName)
        .Method("Update", &A::Update)
        .Method("Destroy", &A::Destroy)
        .Method("GetCurPathSectionName", &A::GetCurPathSectionName)
        .Method("GetKnotIndexByName", &A::GetKnotIndexByName)
        .Property("IsMoving", &A::IsMoving)
        .Property("transform", &A::GetTransform)
        .Property("collider", &A::GetCollider)
        .Property(
            "SwitchRunSpeed", [](const A& agent) { return agent.GetAnimator().SwitchRunSpeed; },
            &A::SetSwitchRunSpeed)
        .Property(
            "OnComplete", [](const A& agent) { return ScriptCallOf(agent.OnComplete); },
            [](A& agent, const std::optional<lua::Function>& function) {
                agent.OnComplete = NativeCallOf(function);
            });
}
