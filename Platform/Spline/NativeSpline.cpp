/*
 * Bakes knots into parallel blocks: placed knots, one curve per knot and a fixed-size run of table
 * entries per curve. Sampling turns the normalised parameter into a distance, finds the curve that
 * distance falls on, then uses that curve's table to get the curve parameter, so t follows arc
 * length rather than knot count. Construction fills all of it; after Dispose the knot count and
 * length are zero.
 */
#include "Platform/Spline/NativeSpline.h"

#include <algorithm>

namespace spline {

// The other two constructors delegate here. The minimum of 2 table entries is worked out twice
// because lengthTable is initialised before entries.
NativeSpline::NativeSpline(std::span<const BezierKnot> source, std::span<const int> emptyCurves, bool closed,
                           const glm::mat4& transform, Allocator allocator, std::size_t tableEntries)
    : knots(source.size(), allocator), curves(source.size(), allocator),
      lengthTable(source.size() * std::max<std::size_t>(tableEntries, 2), allocator),
      entries(std::max<std::size_t>(tableEntries, 2)), closed(closed) {
    const std::size_t n = source.size();
    if (n == 0)
        return;
    BezierKnot current = source[0].Transform(transform);
    for (std::size_t i = 0; i < n; ++i) {
        const BezierKnot next = source[i + 1 < n ? i + 1 : 0].Transform(transform);
        knots[i] = current;
        auto table = lengthTable.AsSpan().subspan(i * entries, entries);
        float curveLength = 0.0f;
        // The binary search relies on emptyCurves being ascending. An empty curve adds nothing to
        // the length, so sampling by t jumps over it.
        if (std::binary_search(emptyCurves.begin(), emptyCurves.end(), static_cast<int>(i))) {
            curves[i] = BezierCurve::Empty(current.Position);
            std::fill(table.begin(), table.end(), DistanceToInterpolation{});
        } else {
            curves[i] = BezierCurve::FromKnots(current, next);
            curveLength = CurveUtility::CalculateCurveLengths(curves[i], table);
        }
        // The last knot is paired with knot 0 even on an open spline, but that curve stays out of
        // the length: 3 open knots bake 3 curves, of which 2 count.
        if (i + 1 < n || closed)
            length += curveLength;
        current = next;
    }
}

NativeSpline::NativeSpline(const Spline& spline, const glm::mat4& transform, Allocator allocator,
                           std::size_t tableEntries)
    : NativeSpline(spline.Knots(), {}, spline.Closed(), transform, allocator, tableEntries) {}

NativeSpline::NativeSpline(const SplinePath& path, const glm::mat4& transform, Allocator allocator,
                           std::size_t tableEntries)
    : NativeSpline(path.GetKnots(), path.EmptyCurves(), false, transform, allocator, tableEntries) {}

std::span<const DistanceToInterpolation> NativeSpline::TableOf(std::size_t index) const {
    return lengthTable.AsSpan().subspan(index * entries, entries);
}

float NativeSpline::GetCurveLength(std::size_t index) const {
    return TableOf(index).back().Distance;
}

std::size_t NativeSpline::CurveCount() const {
    const std::size_t n = Count();
    return closed || n == 0 ? n : n - 1;
}

float NativeSpline::GetCurveInterpolation(std::size_t index, float curveDistance) const {
    if (index >= Count())
        return 0.0f;
    return CurveUtility::GetDistanceToInterpolation(TableOf(index), curveDistance);
}

std::size_t NativeSpline::SplineToCurveT(float t, float& curveT) const {
    const std::size_t count = CurveCount();
    curveT = 0.0f;
    // A single open knot has no counted curve, yet curves[0] exists, so index 0 can still be
    // evaluated.
    if (count == 0)
        return 0;
    if (t >= 1.0f || length <= 0.0f) {
        curveT = t >= 1.0f ? 1.0f : 0.0f;
        return t >= 1.0f ? count - 1 : 0;
    }
    float remaining = std::max(t, 0.0f) * length;
    // The strict comparison skips zero-length curves. With lengths 2, 0 and 3, t = 0.5 gives 2.5;
    // curve 0 leaves 0.5, curve 1 takes nothing, and curve 2 is read at distance 0.5.
    for (std::size_t i = 0; i < count; ++i) {
        const float curveLength = GetCurveLength(i);
        if (remaining < curveLength) {
            curveT = GetCurveInterpolation(i, remaining);
            return i;
        }
        remaining -= curveLength;
    }
    // Rounding in the subtractions can leave a remainder after the last curve, which then counts
    // as its end.
    curveT = 1.0f;
    return count - 1;
}

float NativeSpline::CurveToSplineT(std::size_t index, float curveT) const {
    if (length <= 0.0f)
        return 0.0f;
    float distance = 0.0f;
    for (std::size_t i = 0; i < index && i < CurveCount(); ++i)
        distance += GetCurveLength(i);
    if (index < Count())
        distance += CurveUtility::GetInterpolationToDistance(TableOf(index), curveT);
    // The uncounted closing curve of an open spline starts at the full length, so the clamp maps
    // it to 1.
    return std::clamp(distance / length, 0.0f, 1.0f);
}

float NativeSpline::DistanceToSplineT(float distance) const {
    return length > 0.0f ? std::clamp(distance / length, 0.0f, 1.0f) : 0.0f;
}

glm::vec3 NativeSpline::EvaluatePosition(float t) const {
    if (Count() == 0)
        return glm::vec3(0.0f);
    float curveT = 0.0f;
    const std::size_t index = SplineToCurveT(t, curveT);
    return curves[index].EvaluatePosition(curveT);
}

glm::vec3 NativeSpline::EvaluateTangent(float t) const {
    if (Count() == 0)
        return glm::vec3(0.0f);
    float curveT = 0.0f;
    const std::size_t index = SplineToCurveT(t, curveT);
    return curves[index].EvaluateTangent(curveT);
}

void NativeSpline::Dispose() {
    knots.Dispose();
    curves.Dispose();
    lengthTable.Dispose();
    length = 0.0f;
}

} // namespace spline
