#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/BoxCollider.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <cctype>
#include <string>

struct BoxPlacement {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
};

class PhysicsTest : public EngineTest {
protected:
    physics::BoxCollider* AddBox(const BoxPlacement& placement, const std::string& name = "box",
                                 int layer = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(layer);
        engine::Transform& transform = object->GetTransform();
        transform.SetPosition(placement.position);
        transform.SetEulerAngles(placement.euler);
        transform.SetLocalScale(placement.scale);
        auto* box = object->AddComponent<physics::BoxCollider>();
        box->SetSize(placement.size);
        box->SetCenter(placement.center);
        return box;
    }
};

// A table row's name made fit for a test name.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}
