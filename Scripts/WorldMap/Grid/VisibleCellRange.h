#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace render {
class Camera;
}

// A rectangle of cells: start column and row, and size.
struct CellRect {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The ground points under the four screen corners: bottom left, bottom right, top left, top right.
std::array<glm::vec3, 4> GroundCorners(const render::Camera& camera);

// The cells of cellWidth seen by the corners, one cell of margin on every side. Coordinates are
// clamped before they become integers (corners near the horizon lie very far away).
CellRect VisibleCellRange(const std::array<glm::vec3, 4>& corners, float cellWidth);
