/*
 * Builds the static quads and lines of a loaded map and keeps the border's thickness in step with
 * the camera zoom. CreateGround makes the ground first, then the top map, its copies around the
 * map and finally the border through CreateBorder. UpdateBorderScale works on the lines and
 * material that CreateBorder left behind and does nothing before that. The materials are copied
 * from the map record and shared between the quads or lines that use them.
 */
#include "Scripts/WorldMap/WorldMapManager.h"

#include "Platform/Engine/MathUtil.h"
#include "Scripts/WorldMap/WorldMapTexts.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include <glm/vec4.hpp>

#include <array>

namespace texts = world_map_texts;

namespace {

// The border widens with the zoom: its scale is the orthographic size over this.
constexpr float kBorderZoomBase = 5.0f;
// Texture repeats along a line at scale 1; the zoom scale divides it.
constexpr float kBorderTextureRepeat = 200.0f;
constexpr glm::vec4 kYellow{0.9f, 0.9f, 0.0f, 1.0f};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// One border line, a map width long. The table below shows the directions: rotation 0 runs towards
// +x and -90 towards +z, so the edge from {1, 0} at -90 ends at {1, 1}.
struct BorderLine {
    // The start, in map widths.
    glm::vec2 from;
    float rotation;
    // Picks the colour: yellow for an edge, grey for a continuation.
    bool edge;
};

// The map's four edges in yellow and their continuations past the corners in grey.
constexpr std::array<BorderLine, 12> kBorderLines{{
    {{0, 0}, 0, true},
    {{0, 0}, 180, false},
    {{1, 0}, 0, false},
    {{0, 1}, 0, true},
    {{0, 1}, 180, false},
    {{1, 1}, 0, false},
    {{0, 0}, -90, true},
    {{0, 0}, 90, false},
    {{0, 1}, -90, false},
    {{1, 0}, -90, true},
    {{1, 0}, 90, false},
    {{1, 1}, -90, false},
}};

} // namespace

// Needs mapData. Materials missing from the record are tolerated, but the top-map material decides
// whether anything beyond the ground is built.
void WorldMapManager::CreateGround() {
    const WorldMapData& data = *mapData;
    const auto width = static_cast<float>(data.MapWidth);
    if (data.GroundMtrl)
        groundMaterial = std::make_shared<render::Material>(*data.GroundMtrl);
    ground = WorldMapUtil::CreateGround(std::string(texts::kGroundName), &GetSceneObject(),
                                        width + static_cast<float>(data.MapExtension), groundMaterial,
                                        WorldMapData::GroundSortingOrder);
    // Moves the enlarged ground back by half the extension so the surplus is split evenly around
    // the map. With width 100 and extension 20 the side is 120 and the shift -10, so the ground
    // spans -10 to 110.
    const float shift = -static_cast<float>(data.MapExtension) * 0.5f;
    ground->GetTransform().SetLocalPosition({shift, 0.0f, shift});
    if (data.TopMapMtrl) {
        topMapMaterial = std::make_shared<render::Material>(*data.TopMapMtrl);
        WorldMapUtil::UpdateTopMapMtrl(topMapMaterial.get(), data, mapCamera.Get());
    }
    // Without a top-map material the method ends here, so such a map also has no neighbours, mask
    // or border.
    if (!topMapMaterial)
        return;
    topMap = WorldMapUtil::CreateGround(std::string(texts::kTopMapName), &GetSceneObject(), width,
                                        topMapMaterial, WorldMapData::TopMapSortingOrder);
    neighbours = engine::SceneObject::Create(std::string(texts::kNeighboursName), &GetSceneObject());
    // A 3 x 3 block of map-sized tiles without the centre, which topMap already fills. The eight
    // copies share its material, so a property set once shows on all of them.
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0)
                continue;
            engine::SceneObject* quad =
                WorldMapUtil::CreateGround(std::string(texts::kNeighbourName), neighbours.Get(), width,
                                           topMapMaterial, WorldMapData::TopMapSortingOrder);
            quad->GetTransform().SetLocalPosition(
                {static_cast<float>(i) * width, 0.0f, static_cast<float>(j) * width});
        }
    }
    if (data.GroundMaskMtrl)
        WorldMapUtil::CreateNeighbouringGroundMask(neighbours.Get(), width, data.GroundMaskMtrl,
                                                   WorldMapData::GroundMaskSortingOrder);
    CreateBorder(neighbours.Get());
}

void WorldMapManager::CreateBorder(engine::SceneObject* parent) {
    engine::SceneObject* border = engine::SceneObject::Create(std::string(texts::kBorderName), parent);
    // Created once and kept, so a later call reuses the same copy.
    if (!borderMaterial && mapData->BorderMtrl)
        borderMaterial = std::make_shared<render::Material>(*mapData->BorderMtrl);
    const auto width = static_cast<float>(mapData->MapWidth);
    // Drops the old references only; the objects they name are not destroyed here.
    borderLines.clear();
    hasBorderLines = true;
    borderScale = 0.0f;
    for (const BorderLine& line : kBorderLines) {
        borderLines.emplace_back(WorldMapUtil::CreateBorderLine(
            border, WorldMapData::BorderWidth, width, line.edge ? kYellow : kGrey, borderMaterial,
            {line.from.x * width, 0.0f, line.from.y * width}, line.rotation));
    }
}

void WorldMapManager::UpdateBorderScale() {
    if (!hasBorderLines)
        return;
    // Orthographic size 5 gives scale 1 and size 10 gives 2, so the lines look equally thick on
    // screen at either zoom.
    const float s = mapCamera->GetOrthographicSize() / kBorderZoomBase;
    // Skips the work while the zoom stands still.
    if (engine::math::Approximately(s, borderScale))
        return;
    borderScale = s;
    // The references do not own the lines, so one whose transform is gone is passed over.
    for (const auto& line : borderLines)
        if (engine::Transform* transform = line.Get())
            transform->SetLocalScale({1.0f, 1.0f, s});
    // A line twice as wide gets half the repeats, 100 instead of 200 at scale 2, which keeps the
    // pattern's proportions. The material is shared, so one call covers the twelve lines.
    if (borderMaterial)
        borderMaterial->SetTextureScale(texts::kBorderTexture, {kBorderTextureRepeat / s, 1.0f});
}
