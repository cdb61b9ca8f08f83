#pragma once

#include "Platform/Engine/Plane.h"
#include "Platform/Engine/Ray.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace render {

// A camera's placement and lens at one moment, and the math between screen and world.
// Screen points are pixels from the bottom left of the target; a screen point's z is the depth
// along the camera's forward axis. Camera space is left-handed with forward +z; the projection
// maps it to clip space with x, y and z in [-w, w]. Degenerate settings are lifted to the
// nearest usable value (pixel sizes to 1, the field of view into [1e-5, 179] degrees, the
// orthographic size to at least 1e-5, a perspective near plane to at least 1e-5, the far plane
// beyond the near one; a setting that is not a number counts as the lowest), so every result is
// a number.
struct CameraProjection {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 pixelSize{1.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    float Aspect() const;
    // The ray through a screen point (z ignored), starting on the near plane.
    engine::Ray ScreenPointToRay(const glm::vec2& screen) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The exact inverse of ScreenToWorldPoint; a point in the camera's plane (depth 0) is taken
    // as lying just in front of it.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // Left, right, bottom, top, near, far; each normal points into the frustum.
    std::array<engine::Plane, 6> FrustumPlanes() const;

private:
    // Half the view's width and height at a depth (the same at every depth when orthographic).
    glm::vec2 HalfExtentAt(float depth) const;
    glm::vec2 ToNdc(const glm::vec2& screen) const;
    float Near() const;
    float Far() const;
};

} // namespace render
