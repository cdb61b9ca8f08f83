#include "Scripts/Common/Components/Render/ParticleChecker.h"

#include "Platform/Engine/Transform.h"

#include <glm/geometric.hpp>

void ParticleChecker::Awake() {
    particles = engine::Ref<render::ParticleSystem>(GetComponent<render::ParticleSystem>());
    // Starting from the origin would restart every effect placed away from it on its first frame.
    lastPosition = GetTransform().GetPosition();
}

void ParticleChecker::Update() {
    const glm::vec3 position = GetTransform().GetPosition();
    const glm::vec3 moved = position - lastPosition;
    if (glm::dot(moved, moved) > MaxSqrDistance && particles && particles->IsPlaying()) {
        particles->Clear();
        particles->Play();
    }
    lastPosition = position;
}
