#pragma once

#include "Platform/Engine/Component.h"

// Test scenes: moves the object forward along its local z at a constant speed.
class TestMove : public engine::Component {
public:
    float Speed = 3.0f; // units per second

protected:
    void Update() override;
};
