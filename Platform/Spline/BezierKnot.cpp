#include "Platform/Spline/BezierKnot.h"

namespace spline {

namespace {

// The rotation part of an affine matrix; a degenerate or mirroring basis is orthonormalised so
// the result is always a proper rotation (the tangents absorb what the rotation cannot hold).
glm::quat RotationOf(const glm::mat3& linear) {
    glm::vec3 x = linear[0];
    glm::vec3 y = linear[1];
    const float xLength = glm::length(x);
    const float yLength = glm::length(y);
    if (xLength <= 0.0f || yLength <= 0.0f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    x /= xLength;
    y = y - x * glm::dot(x, y);
    const float yRest = glm::length(y);
    if (yRest <= 0.0f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    y /= yRest;
    const glm::vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

} // namespace

BezierKnot BezierKnot::Transform(const glm::mat4& matrix) const {
    const glm::mat3 linear(matrix);
    BezierKnot result;
    result.Position = glm::vec3(matrix * glm::vec4(Position, 1.0f));
    result.Rotation = glm::normalize(RotationOf(linear) * Rotation);
    // Control point offsets map through the linear part; express them in the new frame.
    const glm::quat inverse = glm::inverse(result.Rotation);
    result.TangentIn = inverse * (linear * (Rotation * TangentIn));
    result.TangentOut = inverse * (linear * (Rotation * TangentOut));
    return result;
}

BezierKnot BezierKnot::Reversed() const {
    BezierKnot result = *this;
    result.TangentIn = TangentOut;
    result.TangentOut = TangentIn;
    return result;
}

} // namespace spline
