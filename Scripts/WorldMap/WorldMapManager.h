/*
 * Declares the component that owns what one displayed world map needs: the load handle, the parsed
 * record, the tables built from it, the scene objects and the zoom state. A map is requested by
 * location, and mapReady then decides whether the record is handed out and whether ruins can be
 * built. The block tables point into the record, so the two have to be replaced together. Script
 * reaches the same public methods through a Lua binding, and the single callback slot reports
 * ground-layer changes.
 */
#pragma once

#include "Platform/Assets/Handles.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/WorldMap/Grid/BlockGrid.h"
#include "Scripts/WorldMap/Grid/DecorationGrid.h"
#include "Scripts/WorldMap/Grid/GridUpdater.h"
#include "Scripts/WorldMap/WorldMapData.h"
#include "Scripts/WorldMap/WorldMapTables.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

// Shows one world map under the scene's main camera: loads its asset, builds the ground, top map,
// border, ruins and resource-area overlay, switches zoom layers and streams decoration and block
// cells as the camera moves. Main thread only.
class WorldMapManager : public ComponentSingleton<WorldMapManager> {
public:
    WorldMapManager();

    // Starts loading the map at location; the same location as the last request returns the
    // current handle without reloading.
    std::shared_ptr<assets::AssetHandle> LoadMapData(const std::string& location);
    void ShowMap(bool isShow, bool hasRuins);
    // Builds the ruins on the first call made while a map is ready and afterwards only toggles
    // them. Before that it does nothing, and the requested state is not remembered.
    void ShowRuins(bool isShow);
    void ShowResArea(bool show);
    void UpdateResArea(std::int32_t type);
    void SetHiddenDecorationGrid(std::int32_t x, std::int32_t z, std::int32_t size, bool hidden);
    // A plain set lookup without a range check: an index that was never hidden, even one outside
    // the map, gives false.
    bool IsHiddenDecorationGrid(std::int32_t index) const { return hiddenDecorationCells.contains(index); }
    // Only empties the set; this call itself redraws nothing.
    void ClearHiddenDecorationGrids() { hiddenDecorationCells.clear(); }
    bool IsBlock(std::int32_t x, std::int32_t z, std::int32_t size) const;
    render::SpriteRenderer* GetSpriteRenderer(std::int32_t sortingOrder);
    void RecycleSpriteRenderer(render::SpriteRenderer* sr);
    render::Camera* GetCamera() const { return mapCamera.Get(); }
    void Dispose() override;

    // None until a load completed and its tables were built.
    WorldMapData* GetMapData() const { return mapReady ? mapData.get() : nullptr; }
    // The chunk lists inside hold raw pointers into the record's Blocks, so do not keep them
    // beyond the loaded map.
    const std::vector<BlockLayer>& GetBlockLayers() const { return _blockLayers; }
    const BlockFlagArray& GetBlockFlagArray() const { return _blockFlagArray; }
    const std::vector<DecorationGridInfoInGame>& GetDecorationCells() const { return decorationCells; }
    const std::shared_ptr<assets::AssetHandle>& GetMapHandle() const { return mapHandle; }
    GridUpdater<DecorationGrid>& GetDecorationUpdater() { return decorationUpdater; }
    GridUpdater<BlockGrid>& GetBlockUpdater() { return blockUpdater; }
    std::int32_t GetGroundLayerIndexNow() const { return groundLayerIndex; }
    std::int32_t GetBlockLayerIndexNow() const { return blockLayerIndex; }
    bool IsShow() const { return isShow; }
    engine::SceneObject* GetGround() const { return ground.Get(); }
    engine::SceneObject* GetTopMap() const { return topMap.Get(); }
    engine::SceneObject* GetRuins() const { return ruins.Get(); }
    engine::SceneObject* GetResArea() const { return resArea.Get(); }
    const std::vector<engine::Ref<engine::Transform>>& GetBorderLines() const { return borderLines; }

    float DecorationAutoScaleRefSize = 10.0f;
    float DecorationAutoScaleMaxSize = 15.0f;
    // Empty when nobody listens, and calling an empty std::function throws, so test it first. The
    // Lua binding stores its own wrapper type here and reads any other callable back as nil.
    std::function<void(std::int32_t)> OnGroundLayerChange;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnMapDataLoaded(const std::shared_ptr<assets::AssetHandle>& handle);
    void UnloadMap();
    void ForgetStreamedCells();
    // Dereferences mapData unchecked, so the record must be set before the call.
    void CreateGround();
    void CreateBorder(engine::SceneObject* parent);
    // Reads the ruin list from the Lua environment and the cell size from mapData, which must be
    // set.
    std::vector<GroundRect> ReadRuinRects() const;
    void UpdateBorderScale();
    void UpdateGroundLayer();
    void UpdateDecorationGrids();
    void UpdateBlockGrids();

    std::string currentLocation;
    std::shared_ptr<assets::AssetHandle> mapHandle;
    // Must outlive _blockLayers, whose entries point into its Blocks. Declaring it first keeps
    // that order on destruction, since members are destroyed in reverse.
    std::shared_ptr<WorldMapData> mapData;
    bool mapReady = false;
    std::vector<DecorationGridInfoInGame> decorationCells;
    std::vector<BlockLayer> _blockLayers;
    BlockFlagArray _blockFlagArray;
    engine::Ref<engine::SceneObject> ground;
    // A copy of the record's material, so property changes made for this map do not reach the
    // record's own.
    std::shared_ptr<render::Material> groundMaterial;
    engine::Ref<engine::SceneObject> topMap;
    std::shared_ptr<render::Material> topMapMaterial;
    // Parent of the eight top-map copies, the ground mask and the border. It is not created for a
    // map without a top-map material.
    engine::Ref<engine::SceneObject> neighbours;
    std::vector<engine::Ref<engine::Transform>> borderLines;
    // Set by CreateBorder; until then UpdateBorderScale returns before it touches the camera.
    bool hasBorderLines = false;
    std::shared_ptr<render::Material> borderMaterial;
    // The scale last applied to the lines. CreateBorder resets it to 0, so new lines get scaled
    // even if the zoom has not changed.
    float borderScale = 0.0f;
    engine::Ref<engine::SceneObject> spriteContainer;
    std::deque<engine::Ref<render::SpriteRenderer>> spritePool;
    engine::Ref<engine::SceneObject> ruins;
    engine::Ref<engine::SceneObject> resArea;
    std::shared_ptr<render::Material> resAreaMaterial;
    bool resAreaShown = false;
    std::int32_t resAreaType = 0;
    bool isShow = false;
    engine::Ref<render::Camera> mapCamera;
    engine::Ref<engine::Transform> cameraTransform;
    glm::vec3 lastCameraPos{0.0f};
    float lastCameraSize = 0.0f;
    std::int32_t groundLayerIndex = 0;
    std::int32_t blockLayerIndex = 0;
    GridUpdater<DecorationGrid> decorationUpdater;
    GridUpdater<BlockGrid> blockUpdater;
    std::unordered_set<std::int32_t> hiddenDecorationCells;
};
