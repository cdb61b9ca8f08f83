#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

// Scalar and vector helpers with the engine's comparison and rounding rules.
namespace engine::math {

// The smallest positive float (a denormal); comparisons use a few of them as their floor.
inline constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();
// Vectors shorter than this normalise to zero.
inline constexpr float kNormalizeFloor = 1e-5f;
// Squared distance below which two vectors are equal.
inline constexpr double kVectorEqualSquared = 1e-10;
// |dot| above which two rotations are equal.
inline constexpr float kQuatEqualDot = 0.999999f;

// The engine's axes: y up, left-handed, forward +z.
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

// True when a and b differ by less than the larger of 1e-6 x the larger magnitude and
// 8 x the smallest positive float.
bool Approximately(float a, float b);
float Clamp01(float value);
// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float RoundHalfEven(float value);
// RoundHalfEven as an int; NaN gives 0 and values beyond the int range saturate.
int RoundToInt(float value);

// Equal when the squared distance is below 1e-10 (distance below 1e-5).
bool Equal(const glm::vec2& a, const glm::vec2& b);
bool Equal(const glm::vec3& a, const glm::vec3& b);
bool Equal(const glm::vec4& a, const glm::vec4& b);
// Equal rotations: q and -q are the same rotation.
bool Equal(const glm::quat& a, const glm::quat& b);

// Unit length, or zero for a vector shorter than 1e-5 (never NaN).
glm::vec2 Normalize(const glm::vec2& value);
glm::vec3 Normalize(const glm::vec3& value);

// A 2D point lies in the z = 0 plane; dropping to 2D drops z.
inline glm::vec3 ToVector3(const glm::vec2& value) {
    return {value.x, value.y, 0.0f};
}
inline glm::vec2 ToVector2(const glm::vec3& value) {
    return {value.x, value.y};
}

} // namespace engine::math
