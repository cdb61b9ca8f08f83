/*
 * Publishes the world map helpers to Lua as static functions of one class. Some are bound by
 * address, the rest through small lambdas that turn out-parameters into a return value or pass the
 * arguments on. No state is kept here, so a script call ends directly in the matching WorldMapUtil
 * function.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "Scripts/WorldMap/WorldMapTexts.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"

namespace texts = world_map_texts;

namespace {
// The static toolbox has no instances; the class only names it for the scripts.
struct WorldMapUtilClass {};
} // namespace

// The string literals are the names that scripts call, so renaming one breaks the scripts that use
// it, while the C++ function behind it can be renamed freely.
void BindWorldMapUtil(lua::Environment& environment) {
    lua::Class<WorldMapUtilClass>(environment.State(), std::string(texts::kLuaWorldMapUtil))
        .Static("GetGridIndex", &WorldMapUtil::GetGridIndex)
        .Static("GetGridPos",
                [](std::int32_t index) {
                    // The C++ function writes through two references; these locals take its
                    // results so that the script gets a single returned value.
                    std::int32_t x = 0;
                    std::int32_t z = 0;
                    WorldMapUtil::GetGridPos(index, x, z);
                    // Cell numbers stay exact as floats up to 16777216 in size.
                    return glm::vec2(static_cast<float>(x), static_cast<float>(z));
                })
        .Static("GetGroundLayerIndex",
                [](const WorldMapData& data, const render::Camera* camera) {
                    // A null camera is allowed and gives layer 0.
                    return WorldMapUtil::GetGroundLayerIndex(data, camera);
                })
        .Static("GetBlockLayerIndex",
                [](const WorldMapData& data, const render::Camera* camera) {
                    return WorldMapUtil::GetBlockLayerIndex(data, camera);
                })
        .Static("UpdateGroundMtrl",
                [](render::Material* material, const WorldMapData& data, const render::Camera* camera,
                   std::int32_t layer) { WorldMapUtil::UpdateGroundMtrl(material, data, camera, layer); })
        .Static("UpdateTopMapMtrl",
                [](render::Material* material, const WorldMapData& data, const render::Camera* camera) {
                    WorldMapUtil::UpdateTopMapMtrl(material, data, camera);
                })
        .Static("CalcDecorationPos", &WorldMapUtil::CalcDecorationPos)
        .Static("CreateGroundMesh", &WorldMapUtil::CreateGroundMesh)
        .Static("CreateGround",
                [](const std::string& name, engine::SceneObject* parent, float width,
                   const std::shared_ptr<render::Material>& material, int sortingOrder) {
                    // The shared pointer is copied into the by-value parameter, so the C++ side
                    // can move its own share on while the caller's stays valid.
                    return WorldMapUtil::CreateGround(name, parent, width, material, sortingOrder);
                })
        .Static("CreateNeighbouringGroundMask",
                [](engine::SceneObject* parent, float width,
                   const std::shared_ptr<render::Material>& material, int sortingOrder) {
                    return WorldMapUtil::CreateNeighbouringGroundMask(parent, width, material, sortingOrder);
                })
        .Static("CreateBorderLine", [](engine::SceneObject* parent, float width, float length,
                                       glm::vec4 color, const std::shared_ptr<render::Material>& material,
                                       glm::vec3 pos, float rotation) {
            // Gives back the line's transform rather than its object, so the caller can move or
            // turn the line straight away.
            return WorldMapUtil::CreateBorderLine(parent, width, length, color, material, pos, rotation);
        });
}
