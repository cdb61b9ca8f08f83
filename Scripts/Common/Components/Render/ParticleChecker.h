#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/ParticleSystem.h"

#include <glm/vec3.hpp>

// Restarts its particle system when the object jumps farther than a set distance in one frame,
// so a teleported effect starts afresh instead of streaking.
class ParticleChecker : public engine::Component {
public:
    float MaxSqrDistance = 25.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<render::ParticleSystem> particles;
    glm::vec3 lastPosition{0.0f};
};
