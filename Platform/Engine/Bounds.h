#pragma once

#include "Platform/Engine/Ray.h"

#include <glm/glm.hpp>

#include <span>

namespace engine {

// An axis-aligned box: a centre and extents (half the size). Faces count as inside.
class Bounds {
public:
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size);
    // The smallest box holding every point; a zero box at the origin for no points.
    static Bounds FromPoints(std::span<const glm::vec3> points);
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

    const glm::vec3& GetCenter() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; }
    const glm::vec3& GetExtents() const { return extents; }
    void SetExtents(const glm::vec3& value) { extents = value; }
    glm::vec3 GetSize() const { return extents * 2.0f; }
    void SetSize(const glm::vec3& value) { extents = value * 0.5f; }
    glm::vec3 GetMin() const { return center - extents; }
    glm::vec3 GetMax() const { return center + extents; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max);

    // Grows to hold the point or the other box.
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis.
    void Expand(float amount);

    bool Contains(const glm::vec3& point) const;
    // Touching faces intersect.
    bool Intersects(const Bounds& other) const;
    // Whether the ray meets the box; distance is where it enters (0 when the origin is inside).
    bool IntersectRay(const Ray& ray, float& distance) const;

    bool operator==(const Bounds& other) const = default;

private:
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
};

} // namespace engine
