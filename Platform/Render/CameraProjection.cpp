/*
 * Turns a camera's placement and lens into rays, points, matrices and frustum planes. Nothing is
 * cached: each result is computed from the current fields, so changing a field needs no refresh.
 * The screen conversions share ToNdc and HalfExtentAt, while the matrices use the same near, far,
 * aspect and field of view bounds, which keeps picking in step with what is projected. The planes
 * are read out of the two matrices combined.
 */
#include "Platform/Render/CameraProjection.h"

#include "Platform/Engine/MathUtil.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr float kMinFieldOfView = 1e-5f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinExtent = 1e-5f;
// Depths closer to the camera plane than this divide as if they were this far in front.
constexpr float kMinDepth = 1e-6f;

// The value within [low, high]; a value that is not a number counts as low.
float Bound(float value, float low, float high) {
    // The argument order matters: std::max returns its first argument when the comparison is
    // false, as it is for NaN, so NaN becomes low. Swapped, NaN would pass through.
    return std::min(high, std::max(low, value));
}

// Keeps the sign while forcing a minimum size, so the result can be divided by: with a floor of
// 1e-5, -1e-6 becomes -1e-5. Zero and NaN become +floor.
float LiftMagnitude(float value, float floor) {
    if (std::fabs(value) >= floor)
        return value;
    return value < 0.0f ? -floor : floor;
}

} // namespace

float CameraProjection::Aspect() const {
    return std::max(pixelSize.x, 1.0f) / std::max(pixelSize.y, 1.0f);
}

float CameraProjection::Near() const {
    // An orthographic near plane may be zero or negative, but a perspective one must stay positive
    // because the projection divides by depth.
    if (orthographic)
        return std::isnan(nearClipPlane) ? 0.0f : nearClipPlane;
    return std::max(kMinExtent, nearClipPlane);
}

float CameraProjection::Far() const {
    return std::max(Near() + kMinExtent, farClipPlane);
}

glm::vec2 CameraProjection::HalfExtentAt(float depth) const {
    const float aspect = Aspect();
    if (orthographic) {
        const float size = LiftMagnitude(orthographicSize, kMinExtent);
        return {size * aspect, size};
    }
    // The field of view is vertical and the width follows from the aspect. At 60 degrees tanHalf
    // is about 0.577, so at depth 10 half the height is about 5.77. A negative depth gives
    // negative extents, which lets points behind the camera convert both ways.
    const float fov = Bound(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    const float tanHalf = std::tan(glm::radians(fov) * 0.5f);
    return {tanHalf * aspect * depth, tanHalf * depth};
}

glm::vec2 CameraProjection::ToNdc(const glm::vec2& screen) const {
    const glm::vec2 size(std::max(pixelSize.x, 1.0f), std::max(pixelSize.y, 1.0f));
    // Maps pixels to [-1, 1] across the target: on a 200 pixel width, x = 150 gives 150 / 200 * 2
    // - 1 = 0.5.
    return screen / size * 2.0f - 1.0f;
}

engine::Ray CameraProjection::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 ndc = ToNdc(screen);
    const float near = Near();
    // Perspective extents are taken at depth 1, so the direction below has z = 1 and multiplying
    // it by near lands exactly on the near plane.
    const glm::vec2 half = HalfExtentAt(orthographic ? near : 1.0f);
    if (orthographic) {
        // Orthographic rays are parallel: the screen point moves the origin, not the direction.
        const glm::vec3 local(ndc * half, near);
        return {position + rotation * local, rotation * engine::math::kForward};
    }
    const glm::vec3 direction(ndc * half, 1.0f);
    return {position + rotation * (direction * near), rotation * direction};
}

glm::vec3 CameraProjection::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 ndc = ToNdc(glm::vec2(screen));
    const glm::vec3 local(ndc * HalfExtentAt(screen.z), screen.z);
    return position + rotation * local;
}

glm::vec3 CameraProjection::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    // Only the divisor is lifted away from zero; the returned z is still the true depth.
    const glm::vec2 half = HalfExtentAt(orthographic ? local.z : LiftMagnitude(local.z, kMinDepth));
    const glm::vec2 ndc = glm::vec2(local) / half;
    const glm::vec2 size(std::max(pixelSize.x, 1.0f), std::max(pixelSize.y, 1.0f));
    return {(ndc + 1.0f) * 0.5f * size, local.z};
}

glm::mat4 CameraProjection::WorldToCameraMatrix() const {
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(cameraToWorld);
}

glm::mat4 CameraProjection::ProjectionMatrix() const {
    if (orthographic) {
        // Orthographic extents ignore depth, so the 0 passed here has no effect.
        const glm::vec2 half = HalfExtentAt(0.0f);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near(), Far());
    }
    const float fov = Bound(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    return glm::perspectiveLH_NO(glm::radians(fov), Aspect(), Near(), Far());
}

std::array<engine::Plane, 6> CameraProjection::FrustumPlanes() const {
    const glm::mat4 m = ProjectionMatrix() * WorldToCameraMatrix();
    // glm matrices are indexed column first, so a row has to be gathered across the four columns.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const auto plane = [](const glm::vec4& p) {
        // Dividing by the normal's length makes plane distances come out in world units,
        // comparable with a radius. A zero normal yields a default plane instead of a division by
        // zero.
        const float length = glm::length(glm::vec3(p));
        return length > 0.0f ? engine::Plane(glm::vec3(p) / length, p.w / length) : engine::Plane();
    };
    const glm::vec4 w = row(3);
    // Each plane is one clip test rearranged: -w <= x becomes w + x >= 0, which is row 3 plus row
    // 0. The near plane uses w + z because clip z starts at -w.
    return {plane(w + row(0)), plane(w - row(0)), plane(w + row(1)),
            plane(w - row(1)), plane(w + row(2)), plane(w - row(2))};
}

} // namespace render
