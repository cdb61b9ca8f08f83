#include "Platform/Spline/CurveUtility.h"

#include <algorithm>
#include <vector>

namespace spline::CurveUtility {

float CalculateCurveLengths(const BezierCurve& curve, std::span<DistanceToInterpolation> table) {
    if (table.empty())
        return 0.0f;
    if (table.size() == 1) {
        table[0] = {};
        return 0.0f;
    }
    const float last = static_cast<float>(table.size() - 1);
    glm::vec3 previous = curve.P0;
    float length = 0.0f;
    table[0] = {0.0f, 0.0f};
    for (std::size_t i = 1; i < table.size(); ++i) {
        const float t = static_cast<float>(i) / last;
        const glm::vec3 point = i + 1 == table.size() ? curve.P3 : curve.EvaluatePosition(t);
        length += glm::distance(previous, point);
        table[i] = {length, t};
        previous = point;
    }
    return length;
}

float CalculateLength(const BezierCurve& curve, std::size_t entries) {
    std::vector<DistanceToInterpolation> table(std::max<std::size_t>(entries, 2));
    return CalculateCurveLengths(curve, table);
}

// The tests are written so that a NaN input or a NaN table entry ends at a bound of the table
// instead of sending the search past its last entry.

float GetDistanceToInterpolation(std::span<const DistanceToInterpolation> table, float distance) {
    if (table.size() < 2 || !(distance > 0.0f))
        return 0.0f;
    if (!(distance < table.back().Distance))
        return 1.0f;
    const auto after =
        std::upper_bound(table.begin(), table.end(), distance,
                         [](float d, const DistanceToInterpolation& e) { return d < e.Distance; });
    const DistanceToInterpolation& high = *after;
    const DistanceToInterpolation& low = *(after - 1);
    const float fraction = (distance - low.Distance) / (high.Distance - low.Distance);
    return fraction >= 0.0f && fraction <= 1.0f ? low.T + (high.T - low.T) * fraction : low.T;
}

float GetInterpolationToDistance(std::span<const DistanceToInterpolation> table, float t) {
    if (table.size() < 2 || !(t > 0.0f))
        return 0.0f;
    if (!(t < 1.0f))
        return table.back().Distance;
    const auto after = std::upper_bound(table.begin(), table.end(), t,
                                        [](float v, const DistanceToInterpolation& e) { return v < e.T; });
    const DistanceToInterpolation& high = *after;
    const DistanceToInterpolation& low = *(after - 1);
    const float fraction = (t - low.T) / (high.T - low.T);
    return fraction >= 0.0f && fraction <= 1.0f ? low.Distance + (high.Distance - low.Distance) * fraction
                                                : low.Distance;
}

} // namespace spline::CurveUtility
