/*
 * Builds planes with a normalised normal and answers distance, side and ray queries, nearly all
 * through the signed distance from GetDistanceToPoint.
 */
#include "Platform/Engine/Plane.h"

#include "Platform/Engine/MathUtil.h"

namespace engine {

Plane::Plane(const glm::vec3& planeNormal, float planeDistance)
    : normal(math::Normalize(planeNormal)), distance(planeDistance) {}

Plane::Plane(const glm::vec3& planeNormal, const glm::vec3& point) : normal(math::Normalize(planeNormal)) {
    // Makes the given point satisfy the plane equation: normal (0, 2, 0) through (0, 3, 0) becomes
    // (0, 1, 0) with distance -3.
    distance = -glm::dot(normal, point);
}

Plane::Plane(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
    : Plane(glm::cross(b - a, c - a), a) {}

float Plane::GetDistanceToPoint(const glm::vec3& point) const {
    return glm::dot(normal, point) + distance;
}

bool Plane::GetSide(const glm::vec3& point) const {
    return GetDistanceToPoint(point) > 0.0f;
}

glm::vec3 Plane::ClosestPointOnPlane(const glm::vec3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.GetDirection(), normal);
    if (math::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From (0, 5, 0) straight down onto y = 0, this is -5 / -1 = 5.
    enter = -GetDistanceToPoint(ray.GetOrigin()) / along;
    return enter > 0.0f;
}

} // namespace engine
