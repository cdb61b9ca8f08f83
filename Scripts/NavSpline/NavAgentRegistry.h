#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class NavSplineAgent;

// The navigation manager's agents: one per figure transform, in creation order, advanced each
// frame. Destruction asked for while they are advanced waits for the end of the tick.
class NavAgentRegistry {
public:
    NavAgentRegistry() = default;
    NavAgentRegistry(const NavAgentRegistry&) = delete;
    NavAgentRegistry& operator=(const NavAgentRegistry&) = delete;
    ~NavAgentRegistry();

    // The agent of that figure, else a new one announced to the door manager.
    NavSplineAgent* CreateAgent(const std::string& mapName, engine::Transform* trans,
                                engine::Component* animator);
    void DestroyAgent(engine::Transform* trans);
    // Advances every agent by dt; agents whose figure or whose own object was destroyed without
    // DestroyAgent are removed.
    void Tick(float dt);

    NavSplineAgent* GetAgent(const engine::Transform* trans) const;
    size_t Count() const { return agents.size() - removedCount; }
    bool IsTicking() const { return isTicking; }
    // Every agent, without the door manager (the manager itself is going).
    void Clear();

private:
    struct Entry {
        engine::Ref<engine::Transform> figure;
        std::uint32_t figureId = 0;
        std::shared_ptr<NavSplineAgent> agent;
    };

    void Remove(std::uint32_t figureId);
    // Drops the entries of removed agents, keeping the order of the rest.
    void Compact();

    // A removed agent's entry is empty until the next compaction.
    std::vector<Entry> agents;
    size_t removedCount = 0;
    std::unordered_map<std::uint32_t, size_t> slots;
    bool isTicking = false;
    std::vector<std::uint32_t> pendingDestroy;
    // Reused by each tick.
    std::vector<std::shared_ptr<NavSplineAgent>> snapshot;
    std::vector<std::uint32_t> lost;
};
