#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Physics/BoxCollider.h"

#include <glm/vec2.hpp>

#include <functional>

// Tells the scripts when its object's box comes under the centre of the screen and when it leaves.
class FocusListener : public engine::Component {
public:
    std::function<void()> FocusEnter;
    std::function<void()> FocusLeave;
    bool isFocusInBox = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<physics::BoxCollider> box;
    physics::RaycastHit lastHit;
    bool lastResult = false;
    engine::Ray lastRay;
    glm::vec2 screenCentre{0.0f};
};
