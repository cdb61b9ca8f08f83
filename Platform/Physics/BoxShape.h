#pragma once

#include "Platform/Engine/Ray.h"

#include <glm/glm.hpp>

#include <array>

namespace physics {

// A box after an affine transform: a centre and three half-edge vectors (a parallelepiped under
// shear), with the edges' directions kept apart so that a flat box still has its axes.
struct BoxShape {
    glm::vec3 center{0.0f};
    std::array<glm::vec3, 3> edges{};
    std::array<glm::vec3, 3> directions{};

    static BoxShape Transformed(const glm::mat4& localToWorld, const glm::vec3& localCenter,
                                const glm::vec3& halfSize);
};

// Separating-axis test of two boxes; touching counts as overlapping.
bool Overlap(const BoxShape& a, const BoxShape& b);

// Slab test of a world ray against a box given in the space of localToWorld. The ray's distance
// is measured in world units; a start inside the box, a miss beyond maxDistance or a transform
// that flattens space give false.
bool RayBox(const engine::Ray& ray, const glm::mat4& localToWorld, const glm::vec3& localCenter,
            const glm::vec3& halfSize, float maxDistance, float& distance, glm::vec3& normal);

} // namespace physics
