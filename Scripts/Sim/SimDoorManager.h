#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/Sim/SimDoor.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <list>
#include <vector>

class NavSplineAgent;

// Files the doors in a coarse grid over the town and, once per frame after all movement, opens
// the doors that the registered figures touch in their own cell and the cell ahead of them.
class SimDoorManager : public ComponentSingleton<SimDoorManager> {
public:
    struct GridInfo {
        // A set: no door twice.
        std::vector<engine::Ref<SimDoor>> Doors;
    };

    struct AgentInfo {
        engine::Ref<NavSplineAgent> Agent;
        bool IgnoreNoMoving = false;
        // The doors this figure holds open, in the order it first opened them.
        std::vector<engine::Ref<SimDoor>> TriggerDoors;
    };

    static constexpr int kColumns = 9;
    static constexpr int kRows = 10;
    static constexpr float kCellSize = 6.0f;
    static constexpr glm::vec3 kOrigin{-25.0f, 0.0f, -30.0f};

    // A position outside the grid is ignored.
    void AddDoor(SimDoor* door, const glm::vec3& pos);
    void RemoveDoor(SimDoor* door, const glm::vec3& pos);
    // Appends an entry, also for an agent that has one already.
    void AddAgent(NavSplineAgent* agent);
    // Removes the first entry of the agent; the doors it held close by their timers.
    void RemoveAgent(NavSplineAgent* agent);
    // Reaches only an entry that exists now.
    void SetIgnoreNoMoving(engine::Transform* trans, bool ignoreNoMoving);
    void ForceOpenAllDoors(bool isForceOpen);
    // The cell column and row of a position, without a range check.
    void GetGridIndex(const glm::vec3& pos, int& x, int& z) const;

    // The cell step (column, row) towards which a figure facing forward looks: each of x and z
    // rounded to the nearest integer, halves to even.
    static glm::ivec2 AheadOffset(const glm::vec3& forward);

    bool IsForcedAll() const { return forcedAll; }
    const std::list<AgentInfo>& GetAgents() const { return agents; }
    // The cell at column x and row z, or null outside the grid.
    const GridInfo* GetCellByIndex(int x, int z) const;

protected:
    // Its own creation step: the grid only; the manager is neither adopted nor kept across
    // scene loads here.
    void Awake() override;
    void LateUpdate() override;

private:
    GridInfo* GetCell(const glm::vec3& pos);
    GridInfo* CellAt(int x, int z);
    void CheckCellDoors(int x, int z, AgentInfo& entry, const engine::Bounds& box);
    void CheckAgent(AgentInfo& entry);
    void BuildGrid();

    std::array<GridInfo, kColumns * kRows> cells;
    glm::vec3 origin = kOrigin;
    std::list<AgentInfo> agents;
    bool forcedAll = false;
    // While the figures are tested, removed entries are only emptied; the walk erases them.
    bool testing = false;
};
