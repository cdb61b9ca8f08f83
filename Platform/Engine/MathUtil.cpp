#include "Platform/Engine/MathUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::math {
namespace {
template <class V> double SquaredDistance(const V& a, const V& b) {
    double sum = 0.0;
    for (int i = 0; i < V::length(); ++i) {
        const double d = static_cast<double>(a[i]) - static_cast<double>(b[i]);
        sum += d * d;
    }
    return sum;
}

template <class V> V NormalizeOrZero(const V& value) {
    const float length = glm::length(value);
    return length > kNormalizeFloor ? value / length : V(0.0f);
}
} // namespace

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * kSmallestPositive);
    return std::abs(b - a) < tolerance;
}

float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

float RoundHalfEven(float value) {
    const float down = std::floor(value);
    const float fraction = value - down;
    if (fraction < 0.5f)
        return down;
    if (fraction > 0.5f)
        return down + 1.0f;
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

int RoundToInt(float value) {
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(rounded);
}

bool Equal(const glm::vec2& a, const glm::vec2& b) {
    return SquaredDistance(a, b) < kVectorEqualSquared;
}
bool Equal(const glm::vec3& a, const glm::vec3& b) {
    return SquaredDistance(a, b) < kVectorEqualSquared;
}
bool Equal(const glm::vec4& a, const glm::vec4& b) {
    return SquaredDistance(a, b) < kVectorEqualSquared;
}

bool Equal(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > kQuatEqualDot;
}

glm::vec2 Normalize(const glm::vec2& value) {
    return NormalizeOrZero(value);
}
glm::vec3 Normalize(const glm::vec3& value) {
    return NormalizeOrZero(value);
}

} // namespace engine::math
