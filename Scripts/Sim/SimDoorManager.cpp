/*
 * Files doors in grid cells so that each agent's box is tested against only a few of them. In
 * LateUpdate an agent first retests the doors it holds, then those in its own cell and in the cell
 * ahead. SimDoor::CheckTrigger decides on contact and may start a clip whose script calls back
 * into this class. The testing flag, the loops by index and the repeated checks of entry.Agent are
 * there for such calls.
 */
#include "Scripts/Sim/SimDoorManager.h"

#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/NavSpline/NavSplineAgent.h"

#include <algorithm>
#include <cmath>

namespace {

int RoundAhead(float component) {
    return engine::math::RoundToInt(std::clamp(component, -1.0f, 1.0f));
}

// Far-off or NaN positions stay outside the grid without overflowing an int.
int CellIndex(float coordinate, float originCoordinate) {
    const float cell = std::floor((coordinate - originCoordinate) / SimDoorManager::kCellSize);
    // Written as a negated comparison so that NaN, which fails every comparison, ends here too.
    // The limit is -2 and not -1 because CheckAgent may add 1 for the cell ahead, and -1 is still
    // outside.
    if (!(cell > -2.0f))
        return -2;
    return cell < 1e6f ? static_cast<int>(cell) : 1000000;
}

} // namespace

void SimDoorManager::Awake() {
    BuildGrid();
}

void SimDoorManager::BuildGrid() {
    for (GridInfo& cell : cells)
        cell.Doors.clear();
}

// Rounds each horizontal part to -1, 0 or 1: a forward of (0.7, 0, 0.7) gives the diagonal
// neighbour (1, 1), and (0.2, 0, 0.98) gives (0, 1).
glm::ivec2 SimDoorManager::AheadOffset(const glm::vec3& forward) {
    return {RoundAhead(forward.x), RoundAhead(forward.z)};
}

void SimDoorManager::GetGridIndex(const glm::vec3& pos, int& x, int& z) const {
    x = CellIndex(pos.x, origin.x);
    z = CellIndex(pos.z, origin.z);
}

const SimDoorManager::GridInfo* SimDoorManager::GetCellByIndex(int x, int z) const {
    if (x < 0 || x >= kColumns || z < 0 || z >= kRows)
        return nullptr;
    // Cells lie row by row: column 3 of row 2 is at 3 + 2 * kColumns.
    return &cells[static_cast<size_t>(x + z * kColumns)];
}

SimDoorManager::GridInfo* SimDoorManager::CellAt(int x, int z) {
    return const_cast<GridInfo*>(GetCellByIndex(x, z));
}

SimDoorManager::GridInfo* SimDoorManager::GetCell(const glm::vec3& pos) {
    int x = 0, z = 0;
    GetGridIndex(pos, x, z);
    return CellAt(x, z);
}

void SimDoorManager::AddDoor(SimDoor* door, const glm::vec3& pos) {
    GridInfo* cell = GetCell(pos);
    // A door outside the grid is not filed, so no cell search finds it until it is added again at
    // a position inside.
    if (!cell || !door)
        return;
    if (std::find(cell->Doors.begin(), cell->Doors.end(), door) == cell->Doors.end())
        cell->Doors.emplace_back(door);
}

// The position must lie in the cell the door was filed under, since no other cell is searched.
void SimDoorManager::RemoveDoor(SimDoor* door, const glm::vec3& pos) {
    GridInfo* cell = GetCell(pos);
    if (!cell)
        return;
    // Destroyed doors go as well.
    std::erase_if(cell->Doors, [door](const engine::Ref<SimDoor>& held) { return !held || held == door; });
}

void SimDoorManager::AddAgent(NavSplineAgent* agent) {
    if (!agent)
        return;
    AgentInfo& entry = agents.emplace_back();
    entry.Agent = agent;
}

void SimDoorManager::RemoveAgent(NavSplineAgent* agent) {
    auto found = std::find_if(agents.begin(), agents.end(), [agent](const AgentInfo& entry) {
        return entry.Agent && entry.Agent == agent;
    });
    if (found == agents.end())
        return;
    // During LateUpdate the entry is only emptied: CheckAgent still holds a reference to it and
    // the loop an iterator. LateUpdate erases it afterwards.
    if (testing) {
        found->Agent.Reset();
        found->TriggerDoors.clear();
    } else {
        agents.erase(found);
    }
}

void SimDoorManager::SetIgnoreNoMoving(engine::Transform* trans, bool ignoreNoMoving) {
    for (AgentInfo& entry : agents) {
        if (entry.Agent && entry.Agent->GetTransform() == trans) {
            entry.IgnoreNoMoving = ignoreNoMoving;
            return;
        }
    }
}

void SimDoorManager::ForceOpenAllDoors(bool isForceOpen) {
    forcedAll = isForceOpen;
    for (GridInfo& cell : cells) {
        // By index, since opening a door can start a clip whose script changes the list.
        for (size_t i = 0; i < cell.Doors.size(); ++i) {
            SimDoor* door = cell.Doors[i].Get();
            if (!door || door->IgnoreForceOpen)
                continue;
            door->SetForced(isForceOpen);
            if (isForceOpen)
                door->SetOpen(true);
        }
    }
}

void SimDoorManager::LateUpdate() {
    // While all doors are forced, agents are not tested and their held lists stay as they are.
    if (agents.empty() || forcedAll)
        return;
    testing = true;
    for (auto it = agents.begin(); it != agents.end();) {
        if (it->Agent)
            CheckAgent(*it);
        // An agent that is gone (destroyed, or removed by a clip event's script) is dropped.
        it = it->Agent ? std::next(it) : agents.erase(it);
    }
    testing = false;
}

void SimDoorManager::CheckAgent(AgentInfo& entry) {
    NavSplineAgent& agent = *entry.Agent;
    physics::Collider* collider = agent.GetCollider();
    engine::Transform* figure = agent.GetTransform();
    if (!collider || !figure)
        return;
    // Taken once, so the whole check uses the same box even if a script moves the agent meanwhile.
    const engine::Bounds box = collider->GetBounds();
    auto& held = entry.TriggerDoors;
    // Runs backwards so that an erase leaves the indices still to come unchanged.
    for (size_t i = held.size(); i-- > 0;) {
        // A script that removes this agent clears the list: with three doors, i goes from 2 to 1
        // while the size is already 0.
        if (i >= held.size())
            continue;
        SimDoor* door = held[i].Get();
        if (!door || !door->CheckTrigger(box))
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The entry is checked first, because the agent may have gone during the loop above. A
    // standing agent keeps its held doors open but looks for no new ones unless IgnoreNoMoving is
    // set.
    if (!entry.Agent || (!entry.IgnoreNoMoving && !agent.IsMoving()))
        return;
    int x = 0, z = 0;
    const glm::vec3 position = figure->GetPosition();
    GetGridIndex(position, x, z);
    CheckCellDoors(x, z, entry, box);
    const glm::ivec2 ahead = AheadOffset(figure->GetForward());
    // With no horizontal direction the offset is (0, 0) and the same cell is searched twice, which
    // adds nothing, as a held door is not listed again.
    CheckCellDoors(x + ahead.x, z + ahead.y, entry, box);
}

void SimDoorManager::CheckCellDoors(int x, int z, AgentInfo& entry, const engine::Bounds& box) {
    GridInfo* cell = CellAt(x, z);
    if (!cell)
        return;
    // By index: a clip event's script may file or remove doors meanwhile.
    for (size_t i = 0; i < cell->Doors.size() && entry.Agent; ++i) {
        SimDoor* door = cell->Doors[i].Get();
        if (!door || !door->CheckTrigger(box))
            continue;
        auto& held = entry.TriggerDoors;
        // A door already held stays listed once, so the next frame tests it once from this list.
        if (std::find(held.begin(), held.end(), door) == held.end())
            held.emplace_back(door);
    }
}
