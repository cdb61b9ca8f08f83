#include "Scripts/NavSpline/NativeLinearSpline.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

glm::vec3 UpOf(const spline::BezierKnot& knot) {
    return knot.Rotation * glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace

NativeLinearSpline::NativeLinearSpline(std::span<const spline::BezierKnot> source,
                                       std::span<const int> emptyCurves, bool closed,
                                       const glm::mat4& transform, bool cacheUpVectors,
                                       spline::Allocator allocator)
    : Knots(source.size(), allocator), curves(source.size(), allocator),
      curveLengthTable(2 * source.size(), allocator),
      upVectorTable(cacheUpVectors ? 2 * source.size() : 0, allocator), closed(closed) {
    const std::size_t n = source.size();
    if (n == 0)
        return;
    spline::BezierKnot current = source[0].Transform(transform);
    for (std::size_t i = 0; i < n; ++i) {
        const spline::BezierKnot next = source[i + 1 < n ? i + 1 : 0].Transform(transform);
        Knots[i] = current;
        float curveLength = 0.0f;
        if (std::binary_search(emptyCurves.begin(), emptyCurves.end(), static_cast<int>(i))) {
            curves[i] = spline::BezierCurve::Empty(current.Position);
            curveLengthTable[2 * i] = {};
            curveLengthTable[2 * i + 1] = {};
        } else {
            curves[i] = spline::BezierCurve::FromKnots(current, next);
            curveLength = spline::CurveUtility::CalculateCurveLengths(
                curves[i], curveLengthTable.AsSpan().subspan(2 * i, 2));
        }
        if (cacheUpVectors) {
            upVectorTable[2 * i] = UpOf(current);
            upVectorTable[2 * i + 1] = UpOf(next);
        }
        if (i + 1 < n || closed)
            length += curveLength;
        current = next;
    }
}

NativeLinearSpline::NativeLinearSpline(const spline::Spline& source, const glm::mat4& transform,
                                       spline::Allocator allocator)
    : NativeLinearSpline(source.Knots(), {}, source.Closed(), transform, false, allocator) {}

NativeLinearSpline::NativeLinearSpline(const spline::SplinePath& source, const glm::mat4& transform,
                                       spline::Allocator allocator)
    : NativeLinearSpline(source.GetKnots(), source.EmptyCurves(), false, transform, false, allocator) {}

NativeLinearSpline::NativeLinearSpline(const spline::Spline& source, spline::Allocator allocator)
    : NativeLinearSpline(source, glm::mat4(1.0f), allocator) {}

NativeLinearSpline::NativeLinearSpline(const spline::SplinePath& source, spline::Allocator allocator)
    : NativeLinearSpline(source, glm::mat4(1.0f), allocator) {}

float NativeLinearSpline::GetCurveLength(std::size_t index) const {
    return curveLengthTable[2 * index + 1].Distance;
}

float NativeLinearSpline::GetCurveInterpolation(int curveIndex, float curveDistance) const {
    // The table holds two entries per curve, so a curve index counts up to Count().
    if (curveIndex < 0 || curveDistance <= 0.0f || static_cast<std::size_t>(curveIndex) >= Count())
        return 0.0f;
    const std::size_t index = static_cast<std::size_t>(curveIndex);
    if (curveDistance >= GetCurveLength(index))
        return 1.0f;
    return spline::CurveUtility::GetDistanceToInterpolation(curveLengthTable.AsSpan().subspan(2 * index, 2),
                                                            curveDistance);
}

std::size_t NativeLinearSpline::MeasuredCurves() const {
    const std::size_t n = Count();
    return closed || n == 0 ? n : n - 1;
}

std::size_t NativeLinearSpline::SplineToCurveT(float t, float& curveT) const {
    const std::size_t count = MeasuredCurves();
    curveT = 0.0f;
    if (count == 0)
        return 0;
    if (t >= 1.0f) {
        curveT = 1.0f;
        return count - 1;
    }
    if (length <= 0.0f)
        return 0;
    float remaining = std::max(t, 0.0f) * length;
    for (std::size_t i = 0; i < count; ++i) {
        const float curveLength = GetCurveLength(i);
        if (remaining < curveLength) {
            curveT = GetCurveInterpolation(static_cast<int>(i), remaining);
            return i;
        }
        remaining -= curveLength;
    }
    curveT = 1.0f;
    return count - 1;
}

glm::vec3 NativeLinearSpline::GetCurveUpVector(std::size_t index, float t) const {
    if (index >= Count())
        return glm::vec3(0.0f, 1.0f, 0.0f);
    const bool cached = upVectorTable.Length() == 2 * Count();
    const glm::vec3 from = cached ? upVectorTable[2 * index] : UpOf(Knots[index]);
    const glm::vec3 to =
        cached ? upVectorTable[2 * index + 1] : UpOf(Knots[index + 1 < Count() ? index + 1 : 0]);
    const glm::vec3 up = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    const float size = glm::length(up);
    return size > 0.0f ? up / size : from;
}

void NativeLinearSpline::Dispose() {
    Knots.Dispose();
    curves.Dispose();
    curveLengthTable.Dispose();
    upVectorTable.Dispose();
    length = 0.0f;
}
