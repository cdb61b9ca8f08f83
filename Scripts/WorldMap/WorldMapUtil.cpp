/*
 * Turns cell coordinates into a flat index and back, picks a zoom layer from the camera's
 * orthographic size and places decorations inside a cell. Both layer getters go through
 * ChooseLayer and differ only in the bound they read from a layer.
 */
#include "Scripts/WorldMap/WorldMapUtil.h"

#include "Platform/Render/Camera.h"

#include <glm/vec2.hpp>

#include <array>
#include <stdexcept>

namespace WorldMapUtil {
namespace {

constexpr std::array<glm::vec2, 9> kDecorationOffsets{{
    {0.25f, 0.74f},
    {0.35f, 0.65f},
    {0.35f, 0.35f},
    {0.25f, 0.49f},
    {0.5f, 0.5f},
    {0.65f, 0.35f},
    {0.25f, 0.24f},
    {0.5f, 0.25f},
    {0.75f, 0.26f},
}};

template <class Range, class Bound>
std::int32_t ChooseLayer(const Range& layers, const render::Camera* camera, Bound bound) {
    if (layers.empty() || !camera)
        return 0;
    const float size = camera->GetOrthographicSize();
    // The comparison is strict, so a size equal to a bound falls to the next layer: with bounds
    // 10, 20 and 30 a size of 10 gives 1, and 50 runs through to 2. The bounds have to ascend for
    // the first match to be the nearest one.
    for (size_t i = 0; i < layers.size(); ++i)
        if (bound(layers[i]) > size)
            return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(layers.size() - 1);
}

} // namespace

std::int32_t GetGridIndex(std::int32_t x, std::int32_t z, std::int32_t width) {
    return x + z * width;
}

void GetGridPos(std::int32_t gridIndex, std::int32_t& x, std::int32_t& z) {
    // Undoes GetGridIndex only for a width of KeyStride, with x from 0 to KeyStride - 1 and z not
    // negative.
    x = gridIndex % WorldMapData::KeyStride;
    z = gridIndex / WorldMapData::KeyStride;
}

std::int32_t GetGroundLayerIndex(const WorldMapData& mapData, const render::Camera* camera) {
    return ChooseLayer(mapData.LayerInfos, camera, [](const LayerInfo& l) { return l.cameraSize.y; });
}

std::int32_t GetBlockLayerIndex(const WorldMapData& mapData, const render::Camera* camera) {
    return ChooseLayer(mapData.BlockLayerInfos, camera, [](const BlockLayerInfo& l) { return l.cameraSize; });
}

glm::vec3 CalcDecorationPos(std::int32_t x, std::int32_t z, std::int32_t posIndex, float gridWidth) {
    if (posIndex < 0 || posIndex >= static_cast<std::int32_t>(kDecorationOffsets.size()))
        throw std::out_of_range("posIndex");
    const glm::vec2 offset = kDecorationOffsets[static_cast<size_t>(posIndex)];
    // The cell's z goes into the second component: cell (2, 3), spot 4 and a gridWidth of 10 give
    // (25, 35, 0).
    return {(static_cast<float>(x) + offset.x) * gridWidth, (static_cast<float>(z) + offset.y) * gridWidth,
            0.0f};
}

} // namespace WorldMapUtil
