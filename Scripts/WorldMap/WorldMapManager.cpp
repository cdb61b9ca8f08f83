/*
 * Loads one world map at a time and keeps the ground, decorations and blocks around the camera up
 * to date. LoadMapData starts an asynchronous load, OnMapDataLoaded parses the result and sets
 * mapReady, and ShowMap picks the camera and switches the objects on or off; it may be called
 * before the load ends. LateUpdate then refreshes the layers once the camera has moved or zoomed
 * far enough. Setting lastCameraSize to 0 is the shared way to force the next refresh.
 */
#include "Scripts/WorldMap/WorldMapManager.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/LogSink.h"
#include "Scripts/WorldMap/BlockObjectMgr.h"
#include "Scripts/WorldMap/DecorationObjectMgr.h"
#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapTexts.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace texts = world_map_texts;

namespace {

// The camera must move farther than this, or zoom at least kSizeStep, before cells are re-evaluated.
constexpr float kMoveStep = 0.5f;
constexpr float kSizeStep = 0.2f;

} // namespace

// The lambdas read mapCamera and mapData when called, so the updaters can exist before either is
// set and follow later changes. Without a map the cell width falls back to 1.
WorldMapManager::WorldMapManager()
    : decorationUpdater([this] { return mapCamera.Get(); },
                        [this] { return mapData ? mapData->GridWidth : 1.0f; }),
      blockUpdater([this] { return mapCamera.Get(); },
                   [this] { return mapData ? mapData->GridWidth : 1.0f; }) {}

// Asking again for the current map returns the same handle, whether its load is pending or done.
// Any other location unloads the old map first. Returns null when there is no default package.
std::shared_ptr<assets::AssetHandle> WorldMapManager::LoadMapData(const std::string& location) {
    if (mapHandle && location == currentLocation)
        return mapHandle;
    // Must come before currentLocation is set, since UnloadMap clears it.
    UnloadMap();
    currentLocation = location;
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package) {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(fmt::runtime(texts::kLoadFailed), location, texts::kNoPackage));
        currentLocation.clear();
        return nullptr;
    }
    mapHandle = package->LoadAssetAsync(location, assets::AssetType::WorldMap);
    // Weak, so that the callback stored with the handle does not keep that handle alive.
    std::weak_ptr<assets::AssetHandle> requested = mapHandle;
    // The manager may be gone, or have asked for another map, by the time the load completes.
    engine::Ref<WorldMapManager> self(this);
    // Registered after mapHandle is assigned, because the callback compares against it; a load
    // replaced in the meantime fails the comparison and is ignored.
    mapHandle->Completed([self, requested](assets::AssetHandle&) {
        WorldMapManager* manager = self.Get();
        if (!manager)
            return;
        if (auto handle = requested.lock(); handle && handle == manager->mapHandle)
            manager->OnMapDataLoaded(handle);
    });
    if (GetSceneObject().GetTransform().GetParent())
        GetSceneObject().GetTransform().SetParent(nullptr, false);
    return mapHandle;
}

// Turns a finished load into a usable map. Errors from the load, the JSON or the tables all reach
// the one catch, which logs them; mapReady is set after the last parsing step, so a failed map is
// never streamed.
void WorldMapManager::OnMapDataLoaded(const std::shared_ptr<assets::AssetHandle>& handle) {
    try {
        if (handle->Status() != assets::OperationStatus::Succeed)
            throw MapDataError(handle->LastError());
        const auto* asset = handle->GetAsset<assets::JsonAsset>();
        if (!asset)
            throw MapDataError(std::string(texts::kNotAMap));
        auto data = WorldMapData::FromJson(asset->Data(), handle->GetLocation());
        data->LoadDecorations();
        data->LoadBlocks();
        DecorationObjectMgr::Instance()->InitData(data->DecorationInfos);
        // Must run before BuildBlockLayers, which asks this manager for block sizes.
        BlockObjectMgr::Instance()->InitData(data->BlockInfos);
        decorationCells = BuildDecorationCells(*data);
        auto blockManager = BlockObjectMgr::Instance();
        BlockTables tables =
            BuildBlockLayers(*data, [&](std::int32_t id) { return blockManager->GetBlockSize(id); });
        _blockLayers = std::move(tables.layers);
        _blockFlagArray = std::move(tables.flags);
        mapData = std::move(data);
        mapReady = true;
        // Starting at 0 means that a first ground layer of 0 does not count as a change and raises
        // no OnGroundLayerChange.
        groundLayerIndex = 0;
        blockLayerIndex = 0;
        lastCameraSize = 0.0f;
        // Catches up on a ShowMap(true) made while the load was running, which could not create
        // the ground yet. The ruins are left as they are.
        if (isShow)
            ShowMap(true, false);
    } catch (const std::exception& error) {
        engine::LogSink::Write(engine::LogType::Error, fmt::format(fmt::runtime(texts::kLoadFailed),
                                                                   handle->GetLocation(), error.what()));
        // Forgotten, so that asking for the same map again retries the load.
        currentLocation.clear();
    }
}

void WorldMapManager::ForgetStreamedCells() {
    decorationUpdater.ClearAll();
    blockUpdater.ClearAll();
    // The next LateUpdate sees a zoom of at least kSizeStep for any size from 0.2 up, so the cells
    // come back even if the camera stands still.
    lastCameraSize = 0.0f;
}

void WorldMapManager::UnloadMap() {
    // Done while mapData and the layers still exist, since the streamed cells were made from them.
    // isShow is kept, so the next map appears as soon as it is loaded.
    ForgetStreamedCells();
    currentLocation.clear();
    if (!mapHandle)
        return;
    mapHandle->Release();
    mapHandle.reset();
    mapReady = false;
    mapData.reset();
    decorationCells.clear();
    _blockLayers.clear();
    _blockFlagArray = {};
    for (engine::Ref<engine::SceneObject>* object : {&ground, &topMap, &neighbours, &ruins}) {
        // An object may already be gone, or never have been created; its reference is reset either
        // way.
        if (object->Get())
            engine::Object::Destroy(object->Get());
        object->Reset();
    }
    groundMaterial.reset();
    topMapMaterial.reset();
    borderLines.clear();
    hasBorderLines = false;
}

void WorldMapManager::Dispose() {
    UnloadMap();
}

void WorldMapManager::OnDestroy() {
    ForgetStreamedCells();
}

void WorldMapManager::ShowMap(bool show, bool hasRuins) {
    // Stored even when no map is ready, so that OnMapDataLoaded can apply it later.
    isShow = show;
    if (mapReady) {
        // The ground is built on the first show of a map; UnloadMap resets it for the next one.
        if (!ground)
            CreateGround();
        for (const auto* object : {&ground, &topMap, &neighbours})
            if (object->Get())
                object->Get()->SetActive(show);
    }
    if (!spriteContainer)
        spriteContainer =
            engine::SceneObject::Create(std::string(texts::kSpriteContainerName), &GetSceneObject());
    spriteContainer->SetActive(show);
    if (hasRuins)
        ShowRuins(show);
    // Hiding drops the streamed cells and also the record of hidden decoration cells, so these
    // must be set again after the map is shown.
    if (!show) {
        ForgetStreamedCells();
        hiddenDecorationCells.clear();
        ShowResArea(false);
        return;
    }
    // Looked up on every show, so a main camera that changed while the map was hidden is picked up
    // here.
    mapCamera = render::Camera::GetMain();
    cameraTransform = mapCamera ? &mapCamera->GetSceneObject().GetTransform() : nullptr;
    lastCameraSize = 0.0f;
}

// The area is created on the first call with a map ready and then reused. The actual visibility is
// left to UpdateResArea, called with the type remembered last.
void WorldMapManager::ShowResArea(bool show) {
    if (!resArea && mapReady) {
        resAreaMaterial = mapData->ResAreaMtrl;
        resArea = WorldMapUtil::CreateGround(std::string(texts::kResAreaName), &GetSceneObject(),
                                             static_cast<float>(mapData->MapWidth), resAreaMaterial,
                                             WorldMapData::ResAreaSortingOrder);
        resArea->GetTransform().SetLocalPosition({0.0f, WorldMapData::ModelOffsetY, 0.0f});
    }
    resAreaShown = show;
    UpdateResArea(resAreaType);
}

void WorldMapManager::UpdateResArea(std::int32_t type) {
    // Remembered even without an area, so that a later ShowResArea applies it.
    resAreaType = type;
    if (!resArea)
        return;
    // With the map and area shown, type 2 selects the first channel, 1 or any higher type the
    // second, and 0 or less hides the area.
    const bool active = isShow && resAreaShown && type > 0;
    resArea->SetActive(active);
    if (active && resAreaMaterial)
        resAreaMaterial->SetVector(texts::kResAreaChannel,
                                   type == 2 ? glm::vec4(1, 0, 0, 0) : glm::vec4(0, 1, 0, 0));
}

void WorldMapManager::SetHiddenDecorationGrid(std::int32_t x, std::int32_t z, std::int32_t size,
                                              bool hidden) {
    // Only cells with a key of their own: a column past the stride would wrap into the next row.
    const std::int64_t stride = WorldMapData::KeyStride;
    const auto xFrom = static_cast<std::int32_t>(std::clamp<std::int64_t>(x, 0, stride));
    const auto zFrom = static_cast<std::int32_t>(std::clamp<std::int64_t>(z, 0, stride));
    // Summed in 64 bits, so a large x plus size cannot overflow. With x = 9998 and size 5 only
    // columns 9998 and 9999 remain; a negative size gives an empty range.
    const auto xTo = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{x} + size, 0, stride));
    const auto zTo = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{z} + size, 0, stride));
    for (std::int32_t cx = xFrom; cx < xTo; ++cx) {
        for (std::int32_t cz = zFrom; cz < zTo; ++cz) {
            const std::int32_t key = WorldMapUtil::GetGridIndex(cx, cz, WorldMapData::KeyStride);
            if (hidden)
                hiddenDecorationCells.insert(key);
            else
                hiddenDecorationCells.erase(key);
            // A cell streamed in now changes at once; for the others only the key is recorded.
            if (DecorationGrid* cell = decorationUpdater.GetGrid(key))
                cell->SetIsHidden(hidden);
        }
    }
}

// True as soon as one cell of the square starting at (x, z) is flagged. Parts off the map count as
// free, so a square wholly outside gives false.
bool WorldMapManager::IsBlock(std::int32_t x, std::int32_t z, std::int32_t size) const {
    if (size <= 0)
        return false;
    // Only the part of the square inside the map can be blocked.
    const std::int64_t width = _blockFlagArray.Width();
    const auto xFrom = static_cast<std::int32_t>(std::max<std::int64_t>(x, 0));
    const auto zFrom = static_cast<std::int32_t>(std::max<std::int64_t>(z, 0));
    // On a map 1200 wide, x = 1198 and size 4 test columns 1198 and 1199.
    const auto xTo = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{x} + size, width));
    const auto zTo = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{z} + size, width));
    for (std::int32_t cz = zFrom; cz < zTo; ++cz)
        for (std::int32_t cx = xFrom; cx < xTo; ++cx)
            if (_blockFlagArray.Get(cx, cz))
                return true;
    return false;
}

// Hands out a pooled renderer or creates one. A reused renderer is enabled, activated and scaled
// back to 1, but keeps the rotation and material it was created with.
render::SpriteRenderer* WorldMapManager::GetSpriteRenderer(std::int32_t sortingOrder) {
    render::SpriteRenderer* sr = nullptr;
    // References to renderers destroyed meanwhile come back null and are dropped until a live one
    // turns up.
    while (!spritePool.empty() && !sr) {
        sr = spritePool.front().Get();
        spritePool.pop_front();
    }
    if (sr) {
        sr->SetEnabled(true);
        sr->GetSceneObject().SetActive(true);
        sr->GetSceneObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    } else {
        if (!spriteContainer)
            spriteContainer =
                engine::SceneObject::Create(std::string(texts::kSpriteContainerName), &GetSceneObject());
        engine::SceneObject* object =
            engine::SceneObject::Create(std::string(texts::kSpriteName), spriteContainer.Get());
        // Tilts the new sprite like the camera, so that it faces the view.
        if (cameraTransform)
            object->GetTransform().SetLocalEulerAngles(cameraTransform->GetLocalEulerAngles());
        sr = object->AddComponent<render::SpriteRenderer>();
        if (mapData)
            sr->SetSharedMaterial(mapData->SpriteMtrl);
    }
    sr->SetSortingOrder(sortingOrder);
    return sr;
}

// Takes a renderer back for GetSpriteRenderer; null is ignored. Duplicates are not checked for, so
// hand each one back once per use, or the pool would give it to two users.
void WorldMapManager::RecycleSpriteRenderer(render::SpriteRenderer* sr) {
    if (!sr)
        return;
    sr->SetSprite(nullptr);
    sr->GetSceneObject().SetActive(false);
    spritePool.emplace_back(sr);
}

void WorldMapManager::LateUpdate() {
    render::Camera* camera = mapCamera.Get();
    if (!isShow || !camera || !mapReady)
        return;
    // Runs each frame, ahead of the movement test below.
    UpdateBorderScale();
    const glm::vec3 pos = camera->GetSceneObject().GetTransform().GetPosition();
    const float size = camera->GetOrthographicSize();
    // A NaN remembered as the last position would compare as "not moved" forever after.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.z) || !std::isfinite(size))
        return;
    // A move of exactly 0.5 is not enough, while a zoom of exactly 0.2 is meant to be. The last
    // position changes only on a refresh, so slow drift adds up: three moves of 0.2 reach 0.6 and
    // trigger one. Height is ignored.
    if (!(std::abs(pos.x - lastCameraPos.x) > kMoveStep || std::abs(pos.z - lastCameraPos.z) > kMoveStep ||
          std::abs(size - lastCameraSize) >= kSizeStep))
        return;
    lastCameraPos = pos;
    lastCameraSize = size;
    // Goes first, because it sets the groundLayerIndex that UpdateDecorationGrids tests.
    UpdateGroundLayer();
    UpdateDecorationGrids();
    UpdateBlockGrids();
}

void WorldMapManager::UpdateGroundLayer() {
    const std::int32_t index = WorldMapUtil::GetGroundLayerIndex(*mapData, mapCamera.Get());
    if (index != groundLayerIndex) {
        groundLayerIndex = index;
        if (OnGroundLayerChange)
            OnGroundLayerChange(index);
        // Decorations belong to layer 0 alone; they are cleared here and not updated again until
        // the index returns to 0.
        if (index > 0)
            decorationUpdater.ClearAll();
    }
    WorldMapUtil::UpdateGroundMtrl(groundMaterial.get(), *mapData, mapCamera.Get(), groundLayerIndex);
    if (topMap) {
        // The top map shows on the last layer only: with three layers, at index 2.
        topMap->SetActive(groundLayerIndex == static_cast<std::int32_t>(mapData->LayerInfos.size()) - 1);
        WorldMapUtil::UpdateTopMapMtrl(topMapMaterial.get(), *mapData, mapCamera.Get());
    }
}

void WorldMapManager::UpdateDecorationGrids() {
    if (groundLayerIndex < 1)
        decorationUpdater.Update(mapData->MapWidth, 1, decorationCells);
}

void WorldMapManager::UpdateBlockGrids() {
    if (_blockLayers.empty())
        return;
    const std::int32_t index = WorldMapUtil::GetBlockLayerIndex(*mapData, mapCamera.Get());
    if (index != blockLayerIndex) {
        blockLayerIndex = index;
        // Layers have their own chunk size and grid list, so cells of the old layer cannot be
        // carried over.
        blockUpdater.ClearAll();
    }
    // One index serves both _blockLayers and BlockLayerInfos, so the two lists must run in
    // parallel.
    const BlockLayer& layer = _blockLayers[static_cast<size_t>(blockLayerIndex)];
    blockUpdater.Update(mapData->MapWidth,
                        mapData->BlockLayerInfos[static_cast<size_t>(blockLayerIndex)].chunkSize,
                        std::span<const std::unique_ptr<BlockGridInfo>>(layer.blockGridInfos));
}
