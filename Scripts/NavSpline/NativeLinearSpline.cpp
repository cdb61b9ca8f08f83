/*
 * Wraps a native spline built with two table entries per curve and adds up vectors taken from knot
 * rotations. The general constructor can precompute those vectors, while the others leave the
 * table empty and GetCurveUpVector derives them on demand. Both ways give the same ends for a
 * curve.
 */
#include "Scripts/NavSpline/NativeLinearSpline.h"

#include <algorithm>

namespace {

// Two entries per curve: (0, 0) and (chord, 1).
constexpr std::size_t kChordTableEntries = 2;

glm::vec3 UpOf(const spline::BezierKnot& knot) {
    return knot.Rotation * glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace

NativeLinearSpline::NativeLinearSpline(std::span<const spline::BezierKnot> knots,
                                       std::span<const int> emptyCurves, bool closed,
                                       const glm::mat4& transform, bool cacheUpVectors,
                                       spline::Allocator allocator)
    : chords(knots, emptyCurves, closed, transform, allocator, kChordTableEntries),
      upVectorTable(cacheUpVectors ? 2 * knots.size() : 0, allocator) {
    const std::size_t n = Count();
    for (std::size_t i = 0; cacheUpVectors && i < n; ++i) {
        upVectorTable[2 * i] = UpOf(chords[i]);
        // The last curve ends at knot 0: with three knots, slots 4 and 5 hold the up vectors of
        // knots 2 and 0.
        upVectorTable[2 * i + 1] = UpOf(chords[i + 1 < n ? i + 1 : 0]);
    }
}

NativeLinearSpline::NativeLinearSpline(const spline::Spline& source, const glm::mat4& transform,
                                       spline::Allocator allocator)
    : chords(source, transform, allocator, kChordTableEntries) {}

NativeLinearSpline::NativeLinearSpline(const spline::SplinePath& source, const glm::mat4& transform,
                                       spline::Allocator allocator)
    : chords(source, transform, allocator, kChordTableEntries) {}

NativeLinearSpline::NativeLinearSpline(const spline::Spline& source, spline::Allocator allocator)
    : NativeLinearSpline(source, glm::mat4(1.0f), allocator) {}

NativeLinearSpline::NativeLinearSpline(const spline::SplinePath& source, spline::Allocator allocator)
    : NativeLinearSpline(source, glm::mat4(1.0f), allocator) {}

float NativeLinearSpline::GetCurveInterpolation(int curveIndex, float curveDistance) const {
    // The table holds two entries per curve, so a curve index counts up to Count().
    if (curveIndex < 0)
        return 0.0f;
    return chords.GetCurveInterpolation(static_cast<std::size_t>(curveIndex), curveDistance);
}

glm::vec3 NativeLinearSpline::GetCurveUpVector(std::size_t index, float t) const {
    const std::size_t n = Count();
    if (index >= n)
        return glm::vec3(0.0f, 1.0f, 0.0f);
    // The table length tells whether the vectors were cached; the count is above zero here because
    // the index passed the check.
    const bool cached = upVectorTable.Length() == 2 * n;
    const glm::vec3 from = cached ? upVectorTable[2 * index] : UpOf(chords[index]);
    const glm::vec3 to = cached ? upVectorTable[2 * index + 1] : UpOf(chords[index + 1 < n ? index + 1 : 0]);
    const glm::vec3 up = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    const float size = glm::length(up);
    // Opposite up vectors cancel to zero length halfway, so the start vector is returned instead
    // of dividing by zero.
    return size > 0.0f ? up / size : from;
}

void NativeLinearSpline::Dispose() {
    chords.Dispose();
    upVectorTable.Dispose();
}
