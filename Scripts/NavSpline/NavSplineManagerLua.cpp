/*
 * Publishes the station manager to Lua as a component class, so that scripts register stations,
 * look up entrances and transfer stations, and create or destroy agents. Calls whose C++ signature
 * suits the binding are bound directly. Small lambdas stand in where an overload has to be picked
 * or a result comes back through a parameter.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/NavSpline/NavSplineAgent.h"
#include "Scripts/NavSpline/NavSplineLua.h"
#include "Scripts/NavSpline/NavSplineManager.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

void BindNavSplineManager(lua::Environment& environment) {
    using M = NavSplineManager;
    using Exit = lua::Out<std::string>;
    // Instance is a static entry that scripts call first to get the manager; the methods after it
    // need that object.
    lua::Class<M, engine::Component>(environment.State(), nav_spline_texts::kLuaManager)
        .Static("Instance", [] { return M::Instance(); })
        .Method("AddStation",
                [](M& manager, const std::string& name, NavSplineStation* station,
                   const std::optional<std::vector<std::string>>& entrances) {
                    // AddStation is registered in two shapes under one name. This one hands the
                    // optional entrance list on as it came, even when it is empty.
                    manager.AddStation(name, station, entrances);
                })
        .Doc("", {"name", "station", "entrances"})
        .Method("AddStation", [](M& manager, const std::string& name,
                                 NavSplineStation* station) { manager.AddStation(name, station); })
        .Doc("", {"name", "station"})
        .Method("RemoveStation", &M::RemoveStation)
        .Doc("", {"name"})
        .Method("GetStation", &M::GetStation)
        .Doc("", {"name"})
        .Method("AddTransferStation", &M::AddTransferStation)
        .Doc("", {"mapName", "stationName"})
        .Method("GetTransferStation", &M::GetTransferStation)
        .Doc("", {"mapName"})
        .Method("GetExitByEntrance", &M::GetExitByEntrance)
        .Doc("", {"entrance"})
        .Method("GetNearestEntranceByPos",
                [](const M& manager, const std::string& name, const glm::vec3& refPos, Exit& exit) {
                    // The native call writes a string through its last parameter. Exit carries
                    // that string back to the script as an extra result, so Doc names just the two
                    // inputs.
                    return manager.GetNearestEntranceByPos(name, refPos, exit.value);
                })
        .Doc("", {"name", "refPos"})
        .Method("GetNearestEntranceByStation",
                [](const M& manager, const std::string& name, const std::string& refStationName, Exit& exit) {
                    return manager.GetNearestEntranceByStation(name, refStationName, exit.value);
                })
        .Doc("", {"name", "refStationName"})
        .Method("GetPointPosition", &M::GetPointPosition)
        .Doc("", {"stationName", "pointName"})
        .Method("CreateAgent", &M::CreateAgent)
        .Doc("", {"mapName", "trans", "animator"})
        .Method("DestroyAgent", &M::DestroyAgent)
        .Doc("", {"trans"});
}
