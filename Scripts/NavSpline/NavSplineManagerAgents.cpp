/*
 * Passes agent creation and removal straight to the agents collection and moves that collection
 * on, once per Update, by the frame's delta time.
 */
#include "Platform/Engine/Time.h"
#include "Scripts/NavSpline/NavSplineManager.h"

NavSplineAgent* NavSplineManager::CreateAgent(const std::string& mapName, engine::Transform* trans,
                                              engine::Component* animator) {
    return agents.CreateAgent(mapName, trans, animator);
}

void NavSplineManager::DestroyAgent(engine::Transform* trans) {
    agents.DestroyAgent(trans);
}

void NavSplineManager::Update() {
    agents.Tick(engine::Time::GetDeltaTime());
}
