/*
 * Builds a cubic curve from two knots and evaluates its position and first derivative in Bernstein
 * form.
 */
#include "Platform/Spline/BezierCurve.h"

namespace spline {

BezierCurve BezierCurve::FromKnots(const BezierKnot& a, const BezierKnot& b) {
    return {a.Position, a.Position + a.Rotation * a.TangentOut, b.Position + b.Rotation * b.TangentIn,
            b.Position};
}

glm::vec3 BezierCurve::EvaluatePosition(float t) const {
    const float s = 1.0f - t;
    return s * s * s * P0 + 3.0f * s * s * t * P1 + 3.0f * s * t * t * P2 + t * t * t * P3;
}

// At t = 0 this is 3 * (P1 - P0), at t = 1 it is 3 * (P3 - P2).
glm::vec3 BezierCurve::EvaluateTangent(float t) const {
    const float s = 1.0f - t;
    return 3.0f * s * s * (P1 - P0) + 6.0f * s * t * (P2 - P1) + 3.0f * t * t * (P3 - P2);
}

} // namespace spline
