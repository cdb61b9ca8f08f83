#pragma once

#include "Platform/Spline/BezierCurve.h"

#include <cstddef>
#include <span>

namespace spline {

// One entry of a curve's length table: the distance along the curve reached at parameter T.
struct DistanceToInterpolation {
    float Distance = 0.0f;
    float T = 0.0f;

    bool operator==(const DistanceToInterpolation&) const = default;
};

namespace CurveUtility {

// Entries of a curve's length table when a caller names no other count.
inline constexpr std::size_t kDefaultTableEntries = 30;

// Fills table with N entries at evenly spaced parameters 0 ... 1 (N >= 2) and returns the
// curve's length measured over them; N = 2 gives the chord.
float CalculateCurveLengths(const BezierCurve& curve, std::span<DistanceToInterpolation> table);
// The length of curve measured over an N-entry table.
float CalculateLength(const BezierCurve& curve, std::size_t entries);
// The parameter at distance along the curve whose table is given, interpolated linearly
// between entries; 0 at or below 0, 1 at or beyond the table's last distance.
float GetDistanceToInterpolation(std::span<const DistanceToInterpolation> table, float distance);
// The distance along the curve at parameter t, by the same table.
float GetInterpolationToDistance(std::span<const DistanceToInterpolation> table, float t);

} // namespace CurveUtility

} // namespace spline
