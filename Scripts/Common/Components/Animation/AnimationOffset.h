#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <glm/vec2.hpp>

// Each time its object is enabled, advances the object's animator by a random time from Offset.x
// to Offset.y seconds, so that copies of one model do not move in step.
class AnimationOffset : public engine::Component {
public:
    glm::vec2 Offset{0.0f, 1.0f};

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<animation::Animator> animator;
};
