#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace spline {

// A spline knot: its position, its tangents in the knot's own frame and that frame's rotation.
struct BezierKnot {
    glm::vec3 Position{0.0f};
    glm::vec3 TangentIn{0.0f};
    glm::vec3 TangentOut{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The knot whose control points are exactly this knot's control points mapped by matrix,
    // for any affine matrix (scale, shear and mirroring included).
    BezierKnot Transform(const glm::mat4& matrix) const;
    // The same knot walked the other way: its tangents swap roles.
    BezierKnot Reversed() const;

    bool operator==(const BezierKnot&) const = default;
};

} // namespace spline
