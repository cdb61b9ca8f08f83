#pragma once

#include "Platform/Engine/Ref.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/NavSpline/NavAgentRegistry.h"
#include "Scripts/NavSpline/NavSplineStation.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The town's navigation service: the registry of stations by name with their entrances and
// each map's transfer hub. The registry only refers to stations (weakly); it never destroys one.
// Main thread only.
class NavSplineManager : public ComponentSingleton<NavSplineManager> {
public:
    // Registers station under name (replacing an earlier one); given entrances replace the
    // name's entrance list and map each X@Y entrance to its exit X.
    void AddStation(const std::string& name, NavSplineStation* station,
                    const std::optional<std::vector<std::string>>& entrances = std::nullopt);
    // Forgets the station and its entrance list; exit names stay.
    void RemoveStation(const std::string& name);
    // The registered station, or null (also when it was destroyed).
    NavSplineStation* GetStation(const std::string& name) const;

    void AddTransferStation(const std::string& mapName, const std::string& stationName);
    std::optional<std::string> GetTransferStation(const std::string& mapName) const;

    // The stored exit of an entrance, else the entrance itself.
    std::string GetExitByEntrance(const std::string& entrance) const;
    // The entrance of station name nearest to refPos (ties keep the first listed) and its exit.
    std::string GetNearestEntranceByPos(const std::string& name, const glm::vec3& refPos,
                                        std::string& exit) const;
    // The same, measured from the object of the station registered as refStationName.
    std::string GetNearestEntranceByStation(const std::string& name, const std::string& refStationName,
                                            std::string& exit) const;
    // The world position of a station's named point; (0, 0, 0) for an unknown station.
    glm::vec3 GetPointPosition(const std::string& stationName, const std::string& pointName) const;

    // The walking agent of a figure: the one already registered for trans, else a new one.
    NavSplineAgent* CreateAgent(const std::string& mapName, engine::Transform* trans,
                                engine::Component* animator);
    // Ends the figure's agent; asked for while the agents are advanced, right after that.
    void DestroyAgent(engine::Transform* trans);
    const NavAgentRegistry& GetAgents() const { return agents; }
    NavAgentRegistry& GetAgents() { return agents; }

    // The exit name of an entrance: the text before its last "@", else the entrance itself.
    static std::string ExitNameOf(const std::string& entrance);

protected:
    // Advances every agent by the frame time.
    void Update() override;

private:
    NavAgentRegistry agents;
    std::unordered_map<std::string, engine::Ref<NavSplineStation>> stations;
    std::unordered_map<std::string, std::string> transferStations;
    std::unordered_map<std::string, std::vector<std::string>> entrances;
    std::unordered_map<std::string, std::string> exits;
};
