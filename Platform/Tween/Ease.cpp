/*
 * Turns linear progress into eased progress. Evaluate clamps its input once, then applies a sine
 * formula or one of three power helpers with an exponent from 2 to 4. The helpers rely on that
 * clamp and do no range check of their own.
 */
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {

namespace {

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

float PowerIn(float t, int exponent) {
    return Power(t, exponent);
}

float PowerOut(float t, int exponent) {
    return 1.0f - Power(1.0f - t, exponent);
}

// Two half-size curves meet at 0.5. With exponent 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t =
// 0.75 gives 1 - 0.125 = 0.875.
float PowerInOut(float t, int exponent) {
    if (t < 0.5f) {
        return 0.5f * Power(2.0f * t, exponent);
    }
    return 1.0f - 0.5f * Power(2.0f * (1.0f - t), exponent);
}

} // namespace

float Evaluate(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::SineIn:
        // The end is returned as an exact 1, because the cosine of a rounded half pi is not
        // exactly 0.
        return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * halfPi);
    case Ease::SineOut:
        return t >= 1.0f ? 1.0f : std::sin(t * halfPi);
    case Ease::SineInOut:
        return t >= 1.0f ? 1.0f : 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    case Ease::QuadIn:
        return PowerIn(t, 2);
    case Ease::QuadOut:
        return PowerOut(t, 2);
    case Ease::QuadInOut:
        return PowerInOut(t, 2);
    case Ease::CubicIn:
        return PowerIn(t, 3);
    case Ease::CubicOut:
        return PowerOut(t, 3);
    case Ease::CubicInOut:
        return PowerInOut(t, 3);
    case Ease::QuartIn:
        return PowerIn(t, 4);
    case Ease::QuartOut:
        return PowerOut(t, 4);
    case Ease::QuartInOut:
        return PowerInOut(t, 4);
    }
    return t;
}

} // namespace tween
