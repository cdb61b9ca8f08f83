#pragma once

#include "Platform/Engine/Component.h"

#include <glm/vec3.hpp>

// Pins the world rotation to fixed Euler angles (degrees) at start.
class LockRotation : public engine::Component {
public:
    glm::vec3 Euler{0.0f};

protected:
    void Start() override;
};
