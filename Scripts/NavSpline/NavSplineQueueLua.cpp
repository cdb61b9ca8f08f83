/*
 * Opens the waiting line to Lua as a component class. Scripts add figures with Enqueue, hear from
 * OnHeadReady when the head has arrived, and release it with Dequeue or SafeDequeue. The spacing
 * and speed fields are plain values that scripts may change at run time.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/NavSpline/NavAgentLua.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavSplineQueue.h"

namespace texts = nav_agent_texts;

void BindNavSplineQueue(lua::Environment& environment) {
    using Q = NavSplineQueue;
    // IntervalSpace, IntervalFloatingRate and MoveSpeed are read during the steps, so a change
    // reaches persons who are still walking. The two animation names are read in Enqueue and
    // affect only those who join later.
    lua::Class<Q, engine::Component>(environment.State(), texts::kLuaQueue)
        .Method("Enqueue",
                [](Q& queue, engine::Transform* trans, engine::Component* animator,
                   const std::optional<lua::Function>& onComplete, float moveSpeed, float switchRunSpeed) {
                    // The lambda has no default arguments, so the two speeds are passed on as
                    // received.
                    queue.Enqueue(trans, animator, NativeCallOf(onComplete), moveSpeed, switchRunSpeed);
                })
        .Doc("Joins the line at its tail; moveSpeed -1 stands for the queue's MoveSpeed.",
             {"trans", "animator", "onComplete", "moveSpeed", "switchRunSpeed"})
        .Method("Dequeue", &Q::Dequeue)
        .Method("SafeDequeue", &Q::SafeDequeue)
        .Method("SetPause", &Q::SetPause)
        .Doc("", {"isPause"})
        .Method("Clear", &Q::Clear)
        .Method("IsEmpty", &Q::IsEmpty)
        .Method("RefreshPosition", &Q::RefreshPosition)
        .Property("Count", &Q::Count)
        .Property("IsAllReady", &Q::IsAllReady)
        .Field("IntervalSpace", &Q::IntervalSpace)
        .Field("IntervalFloatingRate", &Q::IntervalFloatingRate)
        .Field("MoveSpeed", &Q::MoveSpeed)
        .Field("IdleAnimName", &Q::IdleAnimName)
        .Field("WalkAnimName", &Q::WalkAnimName)
        .Property(
            "OnHeadReady", [](const Q& queue) { return ScriptCallOf(queue.OnHeadReady); },
            [](Q& queue, const std::optional<lua::Function>& function) {
                queue.OnHeadReady = NativeCallOf(function);
            });
}
