#include "Scripts/NavSpline/NavAgentRegistry.h"

#include "Scripts/NavSpline/NavSplineAgent.h"
#include "Scripts/Sim/SimDoorManager.h"

#include <algorithm>

NavAgentRegistry::~NavAgentRegistry() {
    Clear();
}

NavSplineAgent* NavAgentRegistry::GetAgent(const engine::Transform* trans) const {
    if (!trans)
        return nullptr;
    auto found = slots.find(trans->GetInstanceID());
    return found == slots.end() ? nullptr : agents[found->second].agent.get();
}

NavSplineAgent* NavAgentRegistry::CreateAgent(const std::string& mapName, engine::Transform* trans,
                                              engine::Component* animator) {
    if (!trans || trans->IsDestroying())
        return nullptr;
    const std::uint32_t figureId = trans->GetInstanceID();
    if (NavSplineAgent* existing = GetAgent(trans)) {
        const bool queued = isTicking && std::find(pendingDestroy.begin(), pendingDestroy.end(), figureId) !=
                                             pendingDestroy.end();
        if (!queued && !existing->IsDestroying())
            return existing;
        // Destroyed as an object, or asked for again after its destruction was queued in this
        // tick: the old agent goes now, so the caller gets one that lives on.
        std::erase(pendingDestroy, figureId);
        Remove(figureId);
    }
    auto agent = std::make_shared<NavSplineAgent>(mapName, trans, animator);
    slots[figureId] = agents.size();
    agents.push_back(Entry{trans, figureId, agent});
    SimDoorManager::Instance()->AddAgent(agent.get());
    return agent.get();
}

void NavAgentRegistry::DestroyAgent(engine::Transform* trans) {
    if (!trans || !slots.contains(trans->GetInstanceID()))
        return;
    if (isTicking) {
        pendingDestroy.push_back(trans->GetInstanceID());
        return;
    }
    Remove(trans->GetInstanceID());
}

void NavAgentRegistry::Remove(std::uint32_t figureId) {
    auto found = slots.find(figureId);
    if (found == slots.end())
        return;
    // The entry stays behind empty until enough have gone, so removing many costs each one once.
    std::shared_ptr<NavSplineAgent> agent = std::move(agents[found->second].agent);
    slots.erase(found);
    if (++removedCount * 2 > agents.size())
        Compact();
    agent->Destroy();
    if (SimDoorManager::HasInstance())
        SimDoorManager::Instance()->RemoveAgent(agent.get());
    // A tick's snapshot may still hold it: marked gone, it is skipped and its handles die now.
    engine::Object::DestroyImmediate(agent.get());
}

void NavAgentRegistry::Compact() {
    std::erase_if(agents, [](const Entry& entry) { return !entry.agent; });
    for (size_t i = 0; i < agents.size(); ++i)
        slots[agents[i].figureId] = i;
    removedCount = 0;
}

void NavAgentRegistry::Tick(float dt) {
    if (agents.empty() || isTicking)
        return;
    snapshot.clear();
    lost.clear();
    for (const Entry& entry : agents) {
        if (!entry.agent)
            continue;
        if (entry.figure && !entry.agent->IsDestroyed())
            snapshot.push_back(entry.agent);
        else
            lost.push_back(entry.figureId);
    }
    isTicking = true;
    for (const auto& agent : snapshot) {
        // One that a callback earlier in this tick destroyed for good is skipped.
        if (!agent->IsDestroyed())
            agent->Update(dt);
    }
    isTicking = false;
    snapshot.clear();
    for (std::uint32_t id : pendingDestroy)
        Remove(id);
    pendingDestroy.clear();
    for (std::uint32_t id : lost)
        Remove(id);
}

void NavAgentRegistry::Clear() {
    for (Entry& entry : agents) {
        if (entry.agent)
            entry.agent->Destroy();
    }
    agents.clear();
    slots.clear();
    removedCount = 0;
    pendingDestroy.clear();
}
