#pragma once

#include "Scripts/WorldMap/WorldMapData.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace render {
class Camera;
}

// Grid arithmetic and layer choice of the world map.
namespace WorldMapUtil {

std::int32_t GetGridIndex(std::int32_t x, std::int32_t z, std::int32_t width);
void GetGridPos(std::int32_t gridIndex, std::int32_t& x, std::int32_t& z);

// The first layer whose bound is above the camera's orthographic size, else the last; 0 without
// layers or camera.
std::int32_t GetGroundLayerIndex(const WorldMapData& mapData, const render::Camera* camera);
std::int32_t GetBlockLayerIndex(const WorldMapData& mapData, const render::Camera* camera);

// ((x + ox) * gridWidth, (z + oz) * gridWidth, 0) for one of the nine spots of a cell; throws
// std::out_of_range for a spot outside 0 to 8.
glm::vec3 CalcDecorationPos(std::int32_t x, std::int32_t z, std::int32_t posIndex, float gridWidth);

} // namespace WorldMapUtil
