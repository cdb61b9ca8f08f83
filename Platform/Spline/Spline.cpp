/*
 * Finds the knot that follows a given one and builds curves from the pair; lengths are measured on
 * a freshly built curve at each call.
 */
#include "Platform/Spline/Spline.h"

#include "Platform/Spline/CurveUtility.h"

namespace spline {

int Spline::NextIndex(std::size_t index) const {
    if (index + 1 < knots.size())
        return static_cast<int>(index + 1);
    return closed && !knots.empty() ? 0 : -1;
}

BezierCurve Spline::GetCurve(std::size_t index) const {
    const int next = NextIndex(index);
    const BezierKnot& a = knots[index];
    // Without a next knot, the curve runs from the knot to itself.
    return BezierCurve::FromKnots(a, next < 0 ? a : knots[static_cast<std::size_t>(next)]);
}

float Spline::GetCurveLength(std::size_t index, std::size_t entries) const {
    return CurveUtility::CalculateLength(GetCurve(index), entries);
}

} // namespace spline
