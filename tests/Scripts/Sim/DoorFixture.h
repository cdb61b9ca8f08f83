#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/NavSpline/NavSplineAgent.h"
#include "Scripts/Sim/SimDoor.h"
#include "Scripts/Sim/SimDoorManager.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

// Doors with box colliders and standing figures registered with the door manager.
class DoorTest : public EngineTest {
protected:
    void TearDown() override {
        agents.clear();
        EngineTest::TearDown();
    }

    // A door filed under position, whose box is centred at boxCenter (world) with the given size.
    SimDoor* Door(const glm::vec3& position, const glm::vec3& boxCenter,
                  const glm::vec3& size = glm::vec3(2.0f)) {
        auto* object = engine::SceneObject::Create("Door");
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<physics::BoxCollider>();
        box->SetCenter(boxCenter - position);
        box->SetSize(size);
        return object->AddComponent<SimDoor>();
    }
    SimDoor* Door(const glm::vec3& position) { return Door(position, position); }

    // A figure at position with the agent's default box, registered; ignoreNoMoving lets it open
    // doors while it stands.
    NavSplineAgent& Figure(const glm::vec3& position, bool ignoreNoMoving = true) {
        auto* object = engine::SceneObject::Create("Figure");
        object->GetTransform().SetPosition(position);
        agents.push_back(std::make_shared<NavSplineAgent>("town", &object->GetTransform(), nullptr));
        Manager().AddAgent(agents.back().get());
        Manager().SetIgnoreNoMoving(&object->GetTransform(), ignoreNoMoving);
        return *agents.back();
    }

    static SimDoorManager& Manager() { return *SimDoorManager::Instance(); }
    static void Frame(float dt = 0.1f) { engine::World::RunFrame(dt); }

    std::vector<std::shared_ptr<NavSplineAgent>> agents;
};
