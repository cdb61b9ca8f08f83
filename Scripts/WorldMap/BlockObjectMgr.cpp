/*
 * Places one sprite per grid cell and shares it by reference count. CreateBlockObject either
 * counts up a live record or takes a renderer from the map manager and a record from the pool;
 * DestroyBlockObject undoes this at the last release. Init must come before the first create, and
 * InitData supplies the sprites and sizes looked up by block id.
 */
#include "Scripts/WorldMap/BlockObjectMgr.h"

#include "Platform/Engine/SceneObject.h"
#include "Scripts/WorldMap/CatalogueTable.h"
#include "Scripts/WorldMap/WorldMapManager.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

namespace {
// How far a capital's sprite moves toward the camera, so it draws over its neighbours.
constexpr float kCapitalLift = 10.0f;
} // namespace

void BlockObjectMgr::Init() {
    Singleton<BlockObjectMgr>::Init();
    blockObjectPool = std::make_unique<RecordPool<BlockObject>>();
}

// Blocks already placed keep their sprite; only later lookups use the new catalogue.
void BlockObjectMgr::InitData(std::span<const BlockInfo> blockInfos) {
    ReplaceCatalogue(blockInfoById, blockInfos);
}

// An unknown id gives a size of (0, 0).
glm::ivec2 BlockObjectMgr::GetBlockSize(std::int32_t id) const {
    const auto found = blockInfoById.find(id);
    return found == blockInfoById.end() ? glm::ivec2(0) : found->second.size;
}

BlockObject* BlockObjectMgr::CreateBlockObject(const Block& block) {
    const std::int32_t key = block.gridIndex;
    // The cell alone decides: a second block with the same gridIndex but another id gets the
    // existing sprite and is not looked up. Each call needs its own DestroyBlockObject.
    if (const auto live = blockObjects.find(key); live != blockObjects.end()) {
        ++live->second->refCount;
        return live->second.get();
    }
    WorldMapManager* manager = WorldMapManager::Instance();
    // Map data must be loaded by now, since it is dereferenced at once.
    const WorldMapData& mapData = *manager->GetMapData();
    render::SpriteRenderer* sr = manager->GetSpriteRenderer(mapData.BlockSortingOrder);
    std::int32_t x = 0;
    std::int32_t z = 0;
    WorldMapUtil::GetGridPos(key, x, z);
    engine::Transform& transform = sr->GetSceneObject().GetTransform();
    // With a GridWidth of 2, cell (3, 5) lands at (6, 0, 10).
    transform.SetLocalPosition(
        {mapData.GridWidth * static_cast<float>(x), 0.0f, mapData.GridWidth * static_cast<float>(z)});
    transform.SetLocalScale(glm::vec3(1.0f));
    if (const auto info = blockInfoById.find(block.id); info != blockInfoById.end()) {
        sr->SetSprite(info->second.sprite);
        render::Camera* camera = manager->GetCamera();
        if (info->second.isCapital && camera)
            transform.SetLocalPosition(transform.GetLocalPosition() +
                                       kCapitalLift * camera->GetSceneObject().GetTransform().GetForward());
    }
    std::unique_ptr<BlockObject> object = blockObjectPool->Get();
    object->spriteRenderer = sr;
    object->gridIndex = key;
    object->refCount = 1;
    BlockObject* placed = object.get();
    blockObjects[key] = std::move(object);
    return placed;
}

// Takes a non-null record. After the last release it belongs to the pool and may be handed out for
// another cell, so callers must drop their pointer.
void BlockObjectMgr::DestroyBlockObject(BlockObject* blockObject) {
    if (--blockObject->refCount > 0)
        return;
    // A manager that is going away takes its sprites with it.
    if (WorldMapManager::HasInstance())
        WorldMapManager::Instance()->RecycleSpriteRenderer(blockObject->spriteRenderer.Get());
    const auto live = blockObjects.find(blockObject->gridIndex);
    if (live == blockObjects.end() || live->second.get() != blockObject)
        return;
    // The record is moved out before the erase, which would otherwise delete it instead of letting
    // the pool reuse it.
    std::unique_ptr<BlockObject> record = std::move(live->second);
    blockObjects.erase(live);
    blockObjectPool->Release(std::move(record));
}
