#pragma once

namespace tween {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
};

// Maps linear progress in [0, 1] to eased progress; 0 and 1 map to themselves for every ease.
float Evaluate(Ease ease, float progress);

} // namespace tween
