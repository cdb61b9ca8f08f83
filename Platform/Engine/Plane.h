#pragma once

#include "Platform/Engine/Ray.h"

#include <glm/glm.hpp>

namespace engine {

// The points p with dot(normal, p) + distance = 0; the normal is unit length (or zero when
// given one shorter than 1e-5). The normal's side is the positive side.
class Plane {
public:
    Plane() = default;
    Plane(const glm::vec3& normal, float distance);
    Plane(const glm::vec3& normal, const glm::vec3& point);
    // Through three points, with the normal along cross(b - a, c - a).
    Plane(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

    const glm::vec3& GetNormal() const { return normal; }
    float GetDistance() const { return distance; }

    float GetDistanceToPoint(const glm::vec3& point) const;
    // True on the normal's side (a point on the plane is not).
    bool GetSide(const glm::vec3& point) const;
    glm::vec3 ClosestPointOnPlane(const glm::vec3& point) const;

    // Sets enter to the distance along the ray to the plane's line crossing, also when that lies
    // behind the origin, and returns whether it lies ahead (enter > 0). A ray parallel to the
    // plane (the dot of direction and normal approximately 0) sets enter to 0 and returns false.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

} // namespace engine
