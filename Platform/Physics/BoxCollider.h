#pragma once

#include "Platform/Physics/Collider.h"

namespace physics {

// A box in its object's space: a centre and a size (a negative size counts as its absolute
// value). Under rotation, non-uniform scale and shear the world shape is the transformed box.
class BoxCollider : public Collider {
public:
    const glm::vec3& GetCenter() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; }
    const glm::vec3& GetSize() const { return size; }
    void SetSize(const glm::vec3& value) { size = value; }

    // The bounds of the 8 transformed corners.
    engine::Bounds GetBounds() const override;
    bool Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance) const override;
    bool OverlapsBox(const glm::vec3& center, const glm::vec3& halfExtents,
                     const glm::quat& orientation) const override;

private:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

} // namespace physics
