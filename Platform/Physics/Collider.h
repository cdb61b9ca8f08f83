#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/Ref.h"

#include <cstdint>
#include <limits>

namespace physics {

class Collider;

// Where a ray met a collider. An empty hit (a miss) has no collider.
struct RaycastHit {
    engine::Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    // The hit collider's transform; null for a miss.
    engine::Transform* GetTransform() const;
};

// A shape that queries can find. Its object's transform is read at query time; there is no
// simulation, no contacts and no trigger callbacks.
class Collider : public engine::Component {
public:
    ~Collider() override;

    // The world-space axis-aligned box around the shape.
    virtual engine::Bounds GetBounds() const = 0;
    // This collider alone, up to maxDistance along the ray; a miss leaves an empty hit. A ray
    // starting inside the shape does not hit it.
    virtual bool Raycast(const engine::Ray& ray, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity()) const = 0;
    // Whether the shape overlaps the box given by centre, half extents and rotation (touching counts).
    virtual bool OverlapsBox(const glm::vec3& center, const glm::vec3& halfExtents,
                             const glm::quat& orientation) const = 0;

    // Queries see the collider: enabled, on an active object, not being destroyed.
    bool IsQueryable() const { return IsActiveAndEnabled(); }
    uint32_t GetLayerMask() const;

protected:
    Collider();
    void OnDestroy() override;
};

} // namespace physics
