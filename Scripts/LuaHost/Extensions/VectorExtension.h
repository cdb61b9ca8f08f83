/*
 * Splits two-, three- and four-part vectors into floats that the caller supplies by reference, so
 * nothing is allocated and the old values of the outputs do not matter.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// A vector's components as separate outputs.
struct Vector2Extension {
    static void Get(const glm::vec2& v, float& x, float& y) {
        x = v.x;
        y = v.y;
    }
};

struct Vector3Extension {
    static void Get(const glm::vec3& v, float& x, float& y, float& z) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
};

struct Vector4Extension {
    static void Get(const glm::vec4& v, float& x, float& y, float& z, float& w) {
        x = v.x;
        y = v.y;
        z = v.z;
        w = v.w;
    }
};
