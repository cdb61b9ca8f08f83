#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

// Drives a vehicle of the battle scene straight along its local z and plays its moving or idle state.
class BusMove : public engine::Component {
public:
    float speed = 5.0f;

    // Plays the moving state for any speed but 0, else the idle state (nothing without an animator).
    void SetSpeed(float value);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<animation::Animator> animator;
};
