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

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
namespace render {
class Material;
class Mesh;
} // namespace render

#include <glm/vec4.hpp>

#include <memory>
#include <span>
#include <string>

// Rectangles on the ground: x, z of the low corner, then width and depth.
struct GroundRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

namespace WorldMapUtil {

// The ground tiling pair and blend for the layer (nothing without a material).
void UpdateGroundMtrl(render::Material* groundMtrl, const WorldMapData& mapData, const render::Camera* camera,
                      std::int32_t layerIndex);
// The top map's fade between the last two layers (nothing without a material).
void UpdateTopMapMtrl(render::Material* topMapMtrl, const WorldMapData& mapData,
                      const render::Camera* camera);

std::shared_ptr<render::Mesh> CreateGroundMesh(float width);
engine::SceneObject* CreateGround(const std::string& name, engine::SceneObject* parent, float width,
                                  std::shared_ptr<render::Material> groundMtrl, int sortingOrder);
engine::SceneObject* CreateNeighbouringGroundMask(engine::SceneObject* parent, float mapWidth,
                                                  std::shared_ptr<render::Material> material,
                                                  int sortingOrder);
engine::Transform* CreateBorderLine(engine::SceneObject* parent, float width, float length, glm::vec4 color,
                                    std::shared_ptr<render::Material> material, glm::vec3 pos,
                                    float rotation);
std::shared_ptr<render::Mesh> CreateRuinsMesh(std::span<const GroundRect> ruinRects);
engine::SceneObject* CreateRuins(const std::string& name, std::span<const GroundRect> ruinRects,
                                 engine::SceneObject* parent, std::shared_ptr<render::Material> ruinMtrl);

} // namespace WorldMapUtil
