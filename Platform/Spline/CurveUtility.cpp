#include "Platform/Spline/CurveUtility.h"

#include <algorithm>
#include <vector>

namespace spline::CurveUtility {

namespace {

// Value between the two entries around key, which lies inside the table's range of Key; a
// fraction that is not a number (equal keys) gives the lower entry's value.
template <float DistanceToInterpolation::*Key, float DistanceToInterpolation::*Value>
float Interpolate(std::span<const DistanceToInterpolation> table, float key) {
    const auto after = std::upper_bound(table.begin(), table.end(), key,
                                        [](float k, const DistanceToInterpolation& e) { return k < e.*Key; });
    // A table whose keys never reach key (all zero for an unmeasured curve) ends at its bounds.
    if (after == table.end())
        return table.back().*Value;
    if (after == table.begin())
        return table.front().*Value;
    const DistanceToInterpolation& high = *after;
    const DistanceToInterpolation& low = *(after - 1);
    const float fraction = (key - low.*Key) / (high.*Key - low.*Key);
    return fraction >= 0.0f && fraction <= 1.0f ? low.*Value + (high.*Value - low.*Value) * fraction
                                                : low.*Value;
}

} // namespace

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
    return Interpolate<&DistanceToInterpolation::Distance, &DistanceToInterpolation::T>(table, distance);
}

float GetInterpolationToDistance(std::span<const DistanceToInterpolation> table, float t) {
    if (table.size() < 2 || !(t > 0.0f))
        return 0.0f;
    if (!(t < 1.0f))
        return table.back().Distance;
    return Interpolate<&DistanceToInterpolation::T, &DistanceToInterpolation::Distance>(table, t);
}

} // namespace spline::CurveUtility
