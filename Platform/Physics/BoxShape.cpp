/*
 * Does the geometry behind the box queries. Transformed turns a local box into a centre, half
 * edges and directions in world space, and Overlap looks for an axis on which two such boxes lie
 * apart. RayBox goes the other way: it brings the ray into the box's own space, where the faces
 * are aligned with the axes, and turns only the normal back.
 */
#include "Platform/Physics/BoxShape.h"

#include <cmath>
#include <limits>

namespace physics {
namespace {

// Axes shorter than this (squared) come from parallel edges and separate nothing.
constexpr float kTinyAxis = 1e-12f;
// Transforms whose 3x3 part has a determinant this small cannot be inverted safely.
constexpr float kTinyDeterminant = 1e-12f;

// Half the length of the box's shadow on the axis, scaled by the axis length. The absolute values
// pick the corner that reaches farthest.
float Radius(const BoxShape& box, const glm::vec3& axis) {
    return std::abs(glm::dot(box.edges[0], axis)) + std::abs(glm::dot(box.edges[1], axis)) +
           std::abs(glm::dot(box.edges[2], axis));
}

// Compares the distance of the centres along the axis with the sum of both radii. The axis need
// not have unit length, as it scales both sides alike. With radii 1 and 1.5, centres 3 apart are
// separated, while centres 2.5 apart touch and are not.
bool Separates(const BoxShape& a, const BoxShape& b, const glm::vec3& axis) {
    if (glm::dot(axis, axis) < kTinyAxis) {
        return false;
    }
    // Written so that a box with a coordinate that is not a number overlaps nothing.
    return !(std::abs(glm::dot(b.center - a.center, axis)) <= Radius(a, axis) + Radius(b, axis));
}

// Face normals are built as cross products because under shear an edge direction need not be
// perpendicular to the face it leaves.
bool SeparatesByFaces(const BoxShape& a, const BoxShape& b, const BoxShape& faces) {
    const auto& d = faces.directions;
    return Separates(a, b, glm::cross(d[1], d[2])) || Separates(a, b, glm::cross(d[2], d[0])) ||
           Separates(a, b, glm::cross(d[0], d[1]));
}

} // namespace

BoxShape BoxShape::Transformed(const glm::mat4& localToWorld, const glm::vec3& localCenter,
                               const glm::vec3& halfSize) {
    BoxShape shape;
    shape.center = glm::vec3(localToWorld * glm::vec4(localCenter, 1.0f));
    glm::mat3 linear(localToWorld);
    for (int i = 0; i < 3; ++i) {
        // Kept without the half size: a half size of 0 makes the edge zero, but its direction
        // still yields face normals.
        shape.directions[static_cast<size_t>(i)] = linear[i];
        shape.edges[static_cast<size_t>(i)] = linear[i] * halfSize[i];
    }
    return shape;
}

bool Overlap(const BoxShape& a, const BoxShape& b) {
    if (SeparatesByFaces(a, b, a) || SeparatesByFaces(a, b, b)) {
        return false;
    }
    // Two boxes can miss each other edge to edge with no face normal between them, so the 9
    // crossed edge pairs are tested after the 6 face normals.
    for (const glm::vec3& da : a.directions) {
        for (const glm::vec3& db : b.directions) {
            if (Separates(a, b, glm::cross(da, db))) {
                return false;
            }
        }
    }
    return true;
}

bool RayBox(const engine::Ray& ray, const glm::mat4& localToWorld, const glm::vec3& localCenter,
            const glm::vec3& halfSize, float maxDistance, float& distance, glm::vec3& normal) {
    const glm::vec3& direction = ray.GetDirection();
    if (direction == glm::vec3(0.0f)) {
        return false;
    }
    glm::mat3 linear(localToWorld);
    if (std::abs(glm::determinant(linear)) < kTinyDeterminant) {
        return false;
    }
    glm::mat4 worldToLocal = glm::inverse(localToWorld);
    glm::vec3 origin = glm::vec3(worldToLocal * glm::vec4(ray.GetOrigin(), 1.0f)) - localCenter;
    // The step is not normalized, so a parameter along the local ray means the same along the
    // world ray. Under a scale of 2, a ray starting 10 before the centre with direction 1 becomes
    // origin -5 and step 0.5; a half size of 0.5 then gives near 9 and far 11, the world
    // distances.
    glm::vec3 step = glm::mat3(worldToLocal) * direction;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces meets neither: it misses when it starts outside
        // them, else the axis sets no limit. This also avoids dividing by zero.
        if (step[axis] == 0.0f) {
            if (!(std::abs(origin[axis]) <= halfSize[axis])) {
                return false;
            }
            continue;
        }
        float near = (-halfSize[axis] - origin[axis]) / step[axis];
        float far = (halfSize[axis] - origin[axis]) / step[axis];
        // A negative step reaches the positive face first.
        if (near > far) {
            std::swap(near, far);
        }
        // The last slab entered decides the hit face; on a tie the lower axis keeps it.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
    }
    // A negative enter means that the ray starts inside or the box lies behind it; enter > leave
    // means that it leaves one slab before entering another. The negated comparison also rejects a
    // maxDistance that is not a number.
    if (enterAxis < 0 || enter > leave || enter < 0.0f || !(enter <= maxDistance)) {
        return false;
    }
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = step[enterAxis] > 0.0f ? -1.0f : 1.0f;
    // Normals go through the inverse transpose, which keeps them perpendicular to the face under
    // non-uniform scale and shear.
    normal = glm::normalize(glm::transpose(glm::mat3(worldToLocal)) * localNormal);
    distance = enter;
    return true;
}

} // namespace physics
