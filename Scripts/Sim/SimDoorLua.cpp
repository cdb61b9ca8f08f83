/*
 * Exposes doors and their manager to Lua. Most entries bind the C++ methods directly, so scripts
 * follow the same rules as C++ callers, such as removing a door with the position it was filed
 * under.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/NavSpline/NavSplineAgent.h"
#include "Scripts/Sim/SimDoorManager.h"
#include "Scripts/Sim/SimLua.h"
#include "Scripts/Sim/SimTexts.h"

void BindSimDoor(lua::Environment& environment) {
    lua_State* L = environment.State();
    // CheckTrigger is more than a query: on contact it opens the door and moves its close time.
    // IsOpen is bound with a getter alone.
    lua::Class<SimDoor, engine::Component>(L, sim_texts::kLuaDoor)
        .Method("CheckTrigger", &SimDoor::CheckTrigger)
        .Doc("", {"bound"})
        .Method("ForceOpen", &SimDoor::ForceOpen)
        .Doc("", {"isForceOpen"})
        .Property("IsOpen", &SimDoor::IsOpen)
        .Field("IgnoreForceOpen", &SimDoor::IgnoreForceOpen);
    using M = SimDoorManager;
    // Scripts may place a manager of their own; the first access to Instance finds it.
    lua::ComponentTypes::Allow<M>();
    // GetGridIndex returns its cell through two int references, which the lambda turns into Lua
    // results. Both stay between -2 and 1000000, so a script must check the range itself.
    lua::Class<M, engine::Component>(L, sim_texts::kLuaDoorManager)
        .Static("Instance", [] { return M::Instance(); })
        .Method("AddDoor", &M::AddDoor)
        .Doc("", {"door", "pos"})
        .Method("RemoveDoor", &M::RemoveDoor)
        .Doc("", {"door", "pos"})
        .Method("AddAgent", &M::AddAgent)
        .Doc("", {"agent"})
        .Method("RemoveAgent", &M::RemoveAgent)
        .Doc("", {"agent"})
        .Method("SetIgnoreNoMoving", &M::SetIgnoreNoMoving)
        .Doc("", {"trans", "ignoreNoMoving"})
        .Method("ForceOpenAllDoors", &M::ForceOpenAllDoors)
        .Doc("", {"isForceOpen"})
        .Method("GetGridIndex", [](const M& manager, const glm::vec3& pos, lua::Out<int>& x,
                                   lua::Out<int>& z) { manager.GetGridIndex(pos, x.value, z.value); })
        .Doc("The cell column and row of a position, without a range check.", {"pos"});
}
