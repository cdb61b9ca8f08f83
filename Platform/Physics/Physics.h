#pragma once

#include "Platform/Physics/Collider.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <span>

namespace physics {

// Queries over every queryable collider. Results are deterministic: colliders are visited in the
// order they were created, and ties go to the earlier one.
class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    // The nearest hit within maxDistance among colliders whose layer is in the mask. A ray with a
    // zero direction hits nothing.
    static bool Raycast(const engine::Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        uint32_t layerMask = kAllLayers);

    // Stores the colliders overlapping the box into results, in creation order, and returns how
    // many it stored (at most results.size()). Half extents count by their absolute values.
    static int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                  std::span<Collider*> results,
                                  const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                  uint32_t layerMask = kAllLayers);

    // Every live collider in creation order (for tests and tools).
    static std::span<Collider* const> AllColliders();

private:
    friend class Collider;
    static void Add(Collider* collider);
    static void Remove(Collider* collider);
};

} // namespace physics
