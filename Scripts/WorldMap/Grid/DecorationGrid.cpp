/*
 * Ties a streamed cell to its decoration sprite through two separate switches. The hidden state
 * sets the scene object's active flag, while each Update sets the renderer's enabled flag from the
 * camera's zoom, so neither overwrites the other.
 */
#include "Scripts/WorldMap/Grid/DecorationGrid.h"

#include "Platform/Engine/SceneObject.h"
#include "Scripts/WorldMap/WorldMapManager.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

void DecorationGrid::Initialize(std::int32_t x, std::int32_t z, const DecorationGridInfoInGame& gridData) {
    // The hidden lookup packs column and row with the fixed KeyStride, not with the map's width.
    const bool hidden = WorldMapManager::Instance()->IsHiddenDecorationGrid(
        WorldMapUtil::GetGridIndex(x, z, WorldMapData::KeyStride));
    objects.push_back(DecorationObjectMgr::Instance()->CreateDecorationObject(gridData, x, z));
    if (hidden)
        if (render::SpriteRenderer* sr = objects.back()->spriteRenderer.Get())
            sr->GetSceneObject().SetActive(false);
}

void DecorationGrid::Update() {
    render::Camera* camera = WorldMapManager::Instance()->GetCamera();
    if (!camera)
        return;
    const float size = camera->GetOrthographicSize();
    for (const auto& object : objects)
        if (render::SpriteRenderer* sr = object->spriteRenderer.Get())
            sr->SetEnabled(size <= object->hideCameraSize);
}

void DecorationGrid::Clear() {
    auto manager = DecorationObjectMgr::Instance();
    // Moving hands over ownership and leaves null pointers behind, which the clear below drops.
    for (auto& object : objects)
        manager->DestroyDecorationObject(std::move(object));
    objects.clear();
}

void DecorationGrid::SetIsHidden(bool hidden) {
    for (const auto& object : objects)
        if (render::SpriteRenderer* sr = object->spriteRenderer.Get())
            sr->GetSceneObject().SetActive(!hidden);
}
