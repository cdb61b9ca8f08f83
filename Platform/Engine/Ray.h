#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half line: an origin and a unit direction (a direction too short to normalise becomes zero).
class Ray {
public:
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction);

    const glm::vec3& GetOrigin() const { return origin; }
    void SetOrigin(const glm::vec3& value) { origin = value; }
    const glm::vec3& GetDirection() const { return direction; }
    void SetDirection(const glm::vec3& value);

    // The point at that distance along the ray (behind the origin for a negative distance).
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

} // namespace engine
