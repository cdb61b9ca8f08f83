/*
 * Answers bounds, ray and overlap queries for a box by handing its current transform, centre and
 * half size to the functions of BoxShape. The half size is taken as an absolute value on each
 * query, so the setters can store the size as given. Nothing is cached, so a moved object or
 * changed size shows in the next query.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Physics/BoxShape.h"

#include <array>

namespace physics {

engine::Bounds BoxCollider::GetBounds() const {
    BoxShape shape =
        BoxShape::Transformed(GetTransform().GetLocalToWorldMatrix(), center, glm::abs(size) * 0.5f);
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sign of each half edge: i = 5 (binary 101) gives
        // +edges[0] - edges[1] + edges[2].
        corners[static_cast<size_t>(i)] = shape.center + shape.edges[0] * ((i & 1) ? 1.0f : -1.0f) +
                                          shape.edges[1] * ((i & 2) ? 1.0f : -1.0f) +
                                          shape.edges[2] * ((i & 4) ? 1.0f : -1.0f);
    }
    return engine::Bounds::FromPoints(corners);
}

bool BoxCollider::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance) const {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
    if (!RayBox(ray, GetTransform().GetLocalToWorldMatrix(), center, glm::abs(size) * 0.5f, maxDistance,
                distance, normal)) {
        // Clears what the caller's hit held before, so a miss cannot be taken for an earlier hit.
        hit = RaycastHit{};
        return false;
    }
    // The hit refers to a mutable collider while queries are const, hence the cast.
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

bool BoxCollider::OverlapsBox(const glm::vec3& boxCenter, const glm::vec3& halfExtents,
                              const glm::quat& orientation) const {
    BoxShape mine =
        BoxShape::Transformed(GetTransform().GetLocalToWorldMatrix(), center, glm::abs(size) * 0.5f);
    glm::mat3 rotation = glm::mat3_cast(orientation);
    glm::vec3 half = glm::abs(halfExtents);
    // The query's directions are the bare rotation columns, so a half extent of 0 still leaves it
    // a full set of axes to test.
    BoxShape query{boxCenter,
                   {rotation[0] * half.x, rotation[1] * half.y, rotation[2] * half.z},
                   {rotation[0], rotation[1], rotation[2]}};
    return Overlap(mine, query);
}

} // namespace physics
