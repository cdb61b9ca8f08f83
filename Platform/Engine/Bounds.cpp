/*
 * Implements an axis-aligned box stored as a center and half-sizes. Growing and building from
 * points work on the minimum and maximum corners, and SetMinMax turns these back into the stored
 * form.
 */
#include "Platform/Engine/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Bounds::Bounds(const glm::vec3& boxCenter, const glm::vec3& size) : center(boxCenter), extents(size * 0.5f) {}

// No points give a default box. Otherwise the first point seeds both corners, so the origin is not
// pulled in.
Bounds Bounds::FromPoints(std::span<const glm::vec3> points) {
    if (points.empty())
        return {};
    glm::vec3 min = points.front();
    glm::vec3 max = points.front();
    for (const glm::vec3& point : points.subspan(1)) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return FromMinMax(min, max);
}

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    Bounds box;
    box.SetMinMax(min, max);
    return box;
}

void Bounds::SetMinMax(const glm::vec3& min, const glm::vec3& max) {
    // The center is derived from the new extents, so they come first. A minimum of 0 and a maximum
    // of 4 give extents 2 and center 2.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    SetMinMax(glm::min(GetMin(), point), glm::max(GetMax(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
}

void Bounds::Expand(float amount) {
    // The amount is added to the full size: 2 moves each face out by 1.
    extents += glm::vec3(amount * 0.5f);
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    // Points on a face count as inside.
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that only touch also intersect.
    return glm::all(glm::lessThanEqual(GetMin(), other.GetMax())) &&
           glm::all(glm::greaterThanEqual(GetMax(), other.GetMin()));
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    const glm::vec3& origin = ray.GetOrigin();
    const glm::vec3& direction = ray.GetDirection();
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so it misses or the axis sets
        // no limit. Skipping the division also avoids 0/0.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis])
                return false;
            continue;
        }
        float near = (min[axis] - origin[axis]) / direction[axis];
        float far = (max[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the maximum face first. For a slab from 2 to 4, origin 6 and
        // direction -1 give 4 and 2, swapped to 2 and 4.
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    // A negative exit means the box lies behind the origin. On a miss, distance is left unchanged.
    if (exit < 0.0f || enter > exit)
        return false;
    // A ray that starts inside has a negative entry and reports 0.
    distance = std::max(enter, 0.0f);
    return true;
}

} // namespace engine
