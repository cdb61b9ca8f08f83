#pragma once

#include "Platform/Spline/BezierKnot.h"

#include <glm/glm.hpp>

namespace spline {

// A cubic Bezier curve by its four control points.
struct BezierCurve {
    glm::vec3 P0{0.0f};
    glm::vec3 P1{0.0f};
    glm::vec3 P2{0.0f};
    glm::vec3 P3{0.0f};

    // The curve from a to b: P1 = a.pos + a.rot * a.tanOut, P2 = b.pos + b.rot * b.tanIn.
    static BezierCurve FromKnots(const BezierKnot& a, const BezierKnot& b);
    // A zero-length curve resting at point.
    static BezierCurve Empty(const glm::vec3& point) { return {point, point, point, point}; }

    glm::vec3 EvaluatePosition(float t) const;
    // The first derivative at t.
    glm::vec3 EvaluateTangent(float t) const;

    bool operator==(const BezierCurve&) const = default;
};

} // namespace spline
