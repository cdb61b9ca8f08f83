#pragma once

#include "Platform/Assets/Handles.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Color32.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Texture2D.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/WorldMap/TerritoryCells.h"
#include "Scripts/WorldMap/TerritoryTexels.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// A station marker object and its own material.
struct StationInfo {
    engine::Ref<engine::SceneObject> gameObject;
    std::shared_ptr<render::Material> material;
    std::int32_t posIndex = 0;
};

// Draws guild territories on the world map through data textures centred on the view (one texel
// per cell), previews a territory to be placed, masks the cells where the player's guild may place
// one and places station markers. The overlay objects come from four object templates; until one
// arrives, the operations that need it do nothing. Main thread only.
class TerritoryManager : public ComponentSingleton<TerritoryManager> {
public:
    static constexpr int kTextureSide = territory_texels::kTextureSide;
    static constexpr int kMaskSide = territory_texels::kMaskSide;
    static constexpr int kColorSlots = territory_texels::kColorSlots;
    static constexpr std::string_view kTerritoryTemplate = "worldmap_Territory";
    static constexpr std::string_view kPreviewTemplate = "worldmap_PreviewTerritory";
    static constexpr std::string_view kCanPlaceTemplate = "worldmap_CanPlacedArea";
    static constexpr std::string_view kStationTemplate = "worldmap_TerritoryStation";

    // Starts the four template loads and sizes the cells for the loaded map; once per manager.
    void Initialize();
    bool HasInitializeCompleted() const;

    // Replacing the territory stored under the same centre redraws the cells like a removal.
    void AddTerritory(std::int64_t ownerId, std::int32_t x, std::int32_t z, std::int32_t size,
                      std::int32_t buildTime, std::int32_t colorIndex);
    // Whatever its owner; the cells are rebuilt in the next frame with the overlay shown.
    void RemoveTerritory(std::int64_t ownerId, std::int32_t x, std::int32_t z);

    void ShowTerritory(bool show);
    void ShowCanPlacedArea(bool show);
    // A size outside 1 to kTextureSide shows the object without a texture.
    void ShowPreviewTerritory(bool show, std::int32_t size);
    void UpdatePreviewTerritory(float xPos, float zPos, std::int32_t size, std::int32_t colorIndex,
                                bool showCanPlacedArea, std::int32_t extensionSize, bool showEmpty,
                                bool checkTerritory);
    // The existing territory centred at the cell; the owner is not looked at.
    void UpdatePreviewTerritory(std::int64_t ownerId, std::int32_t xPos, std::int32_t zPos,
                                std::int32_t colorIndex);
    bool CheckCanPlacedCell(std::int32_t x, std::int32_t z) const { return cells.CheckCanPlacedCell(x, z); }

    void ShowTerritoryStation(std::int32_t xPos, std::int32_t zPos, std::int32_t size,
                              std::int32_t colorIndex);
    void HideTerritoryStation(std::int32_t xPos, std::int32_t zPos);

    void SetForceUpdate() { lastCameraSize = kForceRefresh; }
    void SetTerritoryExtensionSize(std::int32_t size) { cells.SetExtensionSize(size); }

    std::int64_t GetSelfGuildId() const { return cells.GetSelfGuildId(); }
    void SetSelfGuildId(std::int64_t value) { cells.SetSelfGuildId(value); }

    // The ground point under a screen position through the overlay's camera; zero without one.
    glm::vec3 ScreenPosToWorldPos(glm::vec2 screenPos) const;

    const TerritoryCells& GetCells() const { return cells; }
    render::Texture2D* GetTerritoryTexture() const { return territoryTexture.get(); }
    render::Texture2D* GetCanPlaceTexture() const { return canPlaceTexture.get(); }
    render::Texture2D* GetPreviewTexture() const { return previewTexture.get(); }
    engine::Transform* GetPreviewTransform() const { return previewTrans.Get(); }
    engine::Transform* GetCanPlaceTransform() const { return canPlaceTrans.Get(); }
    const std::vector<StationInfo>& GetStations() const { return stations; }
    bool IsTerritoryShown() const { return territoryShown; }
    bool IsRebuildPending() const { return rebuildPending; }
    // The global shader property of the overlay alpha, and the station colour property.
    static int AlphaPropertyId();
    static int StationColorPropertyId();

    engine::Ref<engine::Transform> _territoryTrans;
    glm::vec2 _alphaRange{0.0f, 0.5f};
    glm::vec2 _cameraSizeRange{10.0f, 30.0f};

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float kForceRefresh = -999.0f;
    static constexpr float kOverlayY = 0.02f;

    // A loaded template, instantiated under the manager and kept inactive.
    engine::SceneObject* Place(assets::AssetHandle& handle, std::shared_ptr<render::Material>& material);
    void LoadTemplate(std::string_view location, void (TerritoryManager::*loaded)(assets::AssetHandle&));
    void OnTerritoryLoaded(assets::AssetHandle& handle);
    void OnPreviewLoaded(assets::AssetHandle& handle);
    void OnCanPlaceAreaLoaded(assets::AssetHandle& handle);
    void OnStationLoaded(assets::AssetHandle& handle);

    void RebuildTerritoryCells();
    void RebuildCanPlaceCells();
    void UpdateTerritoryAlpha();
    void UpdateTerritoryTexture(glm::vec3 centre);
    void UpdateCanPlaceTexture(glm::vec3 centre);
    // The preview square from cell (x0, z0), painted with the colour slot chosen for each holder.
    void WritePreview(std::int64_t x0, std::int64_t z0,
                      const std::function<std::uint8_t(const TerritoryInfo*)>& slotOf);
    void PlacePreview(float xPos, float zPos);
    StationInfo* AcquireStation();

    engine::Ref<engine::Transform> previewTrans;
    std::shared_ptr<render::Material> territoryMaterial;
    std::shared_ptr<render::Material> previewMaterial;
    engine::Ref<engine::Transform> canPlaceTrans;
    std::shared_ptr<render::Material> canPlaceMaterial;
    std::vector<StationInfo> stations;
    bool territoryShown = false;
    bool previewShown = false;
    bool canPlaceShown = false;
    TerritoryCells cells;
    std::shared_ptr<render::Texture2D> territoryTexture;
    std::shared_ptr<render::Texture2D> canPlaceTexture;
    std::shared_ptr<render::Texture2D> previewTexture;
    std::int32_t previewSize = 0;
    std::vector<render::Color32> territoryPixels;
    std::vector<render::Color32> canPlacePixels;
    std::vector<render::Color32> previewPixels;
    engine::Ref<render::Camera> overlayCamera;
    engine::Ref<engine::Transform> overlayCameraTransform;
    glm::vec3 lastCameraPos{0.0f};
    float lastCameraSize = kForceRefresh;
    bool initStarted = false;
    bool rebuildPending = false;
    std::vector<std::shared_ptr<assets::AssetHandle>> templateHandles;
};
