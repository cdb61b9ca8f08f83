/*
 * Places and takes down decoration sprites for map cells. InitData fills the catalogue,
 * CreateDecorationObject borrows a renderer from the world map manager and a record from its own
 * pool, and DestroyDecorationObject gives both back. Init has to run before either, since it
 * creates the record pool.
 */
#include "Scripts/WorldMap/DecorationObjectMgr.h"

#include "Platform/Engine/SceneObject.h"
#include "Scripts/WorldMap/CatalogueTable.h"
#include "Scripts/WorldMap/WorldMapManager.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include <algorithm>

namespace {
constexpr float kPercent = 100.0f;
} // namespace

void DecorationObjectMgr::Init() {
    Singleton<DecorationObjectMgr>::Init();
    decorationObjectPool = std::make_unique<RecordPool<DecorationObject>>();
}

void DecorationObjectMgr::InitData(std::span<const DecorationInfo> decorationInfos) {
    ReplaceCatalogue(decorationInfoById, decorationInfos);
}

std::unique_ptr<DecorationObject>
DecorationObjectMgr::CreateDecorationObject(DecorationGridInfoInGame decoration, std::int32_t x,
                                            std::int32_t z) {
    WorldMapManager* manager = WorldMapManager::Instance();
    const WorldMapData& mapData = *manager->GetMapData();
    // Tested before a renderer is borrowed, so this throw leaves nothing to give back.
    if (mapData.LayerInfos.empty())
        throw MapDataError(std::string(world_map_texts::kNoGroundLayers));
    const float top = mapData.LayerInfos.front().cameraSize.y;
    const glm::vec3 p = WorldMapUtil::CalcDecorationPos(x, z, decoration.posIndex, mapData.GridWidth);
    render::SpriteRenderer* sr = manager->GetSpriteRenderer(mapData.DecorationSortingOrder);
    engine::Transform& transform = sr->GetSceneObject().GetTransform();
    // The ground is the xz plane: the second component of p becomes world z.
    transform.SetLocalPosition({p.x, 0.0f, p.y});
    const float scale = decoration.scale / kPercent;
    transform.SetLocalScale(glm::vec3(scale));
    if (const auto info = decorationInfoById.find(decoration.id); info != decorationInfoById.end())
        sr->SetSprite(info->second.sprite);
    std::unique_ptr<DecorationObject> object = decorationObjectPool->Get();
    object->spriteRenderer = sr;
    object->transform = &transform;
    object->scale = scale;
    // Percentages over 100 count as 100. With DecorationHideCameraSize 10 and top 30, a hidePct of
    // 50 hides above 20, a hidePct of 0 above 10.
    const float hide = std::min(decoration.hidePct / kPercent, 1.0f);
    object->hideCameraSize =
        mapData.DecorationHideCameraSize + hide * (top - mapData.DecorationHideCameraSize);
    return object;
}

void DecorationObjectMgr::DestroyDecorationObject(std::unique_ptr<DecorationObject> decorationObject) {
    // A manager that is going away takes its sprites with it.
    if (WorldMapManager::HasInstance())
        WorldMapManager::Instance()->RecycleSpriteRenderer(decorationObject->spriteRenderer.Get());
    // The record keeps its old values in the pool; CreateDecorationObject sets all four fields
    // again.
    decorationObjectPool->Release(std::move(decorationObject));
}
