/*
 * Finds the cells the camera sees by casting the four screen corners onto the ground and taking
 * the outermost cell on each side. GroundCorners returns the points in the order that the index
 * picks in VisibleCellRange rely on.
 */
#include "Scripts/WorldMap/Grid/VisibleCellRange.h"

#include "Platform/Render/Camera.h"
#include "Scripts/Common/Components/Camera/RaycastGround.h"
#include "Scripts/WorldMap/WorldMapData.h"

#include <algorithm>
#include <cmath>

namespace {

// Far past any map, yet small enough that the range arithmetic never overflows.
constexpr float kCellLimit = 4.0f * WorldMapData::KeyStride;

std::int32_t ToCell(float world, float cellWidth) {
    // NaN, as from 0 / 0, would pass through the clamp, and its conversion to an integer is
    // undefined. The cast cuts toward zero, so both -0.5 and 0.5 give cell 0.
    const float cell = world / cellWidth;
    if (std::isnan(cell))
        return 0;
    return static_cast<std::int32_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

} // namespace

std::array<glm::vec3, 4> GroundCorners(const render::Camera& camera) {
    const auto right = static_cast<float>(camera.GetPixelWidth() - 1);
    const auto top = static_cast<float>(camera.GetPixelHeight() - 1);
    return {ScreenPointToGround(camera, {0.0f, 0.0f}), ScreenPointToGround(camera, {right, 0.0f}),
            ScreenPointToGround(camera, {0.0f, top}), ScreenPointToGround(camera, {right, top})};
}

CellRect VisibleCellRange(const std::array<glm::vec3, 4>& corners, float cellWidth) {
    std::array<std::int32_t, 4> x{};
    std::array<std::int32_t, 4> z{};
    for (size_t i = 0; i < corners.size(); ++i) {
        x[i] = ToCell(corners[i].x, cellWidth);
        z[i] = ToCell(corners[i].z, cellWidth);
    }
    const std::int32_t minX = std::min(x[0], x[2]);
    const std::int32_t maxX = std::max(x[1], x[3]);
    const std::int32_t minZ = std::min(z[0], z[1]);
    const std::int32_t maxZ = std::max(z[2], z[3]);
    // Start plus width is the last cell, not one past it: cells 2 to 5 give start 1 and width 5,
    // thus 1 to 6.
    return {minX - 1, minZ - 1, maxX - minX + 2, maxZ - minZ + 2};
}
