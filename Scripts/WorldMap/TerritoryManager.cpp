/*
 * Keeps the world map's territory overlays in step with the cell data: calls from the game change
 * the cells or the shown state, and LateUpdate turns that into texture uploads. Each overlay pairs
 * a scene object from an asynchronously loaded template with a pixel buffer and a texture, which
 * exist while it is shown. Adding or removing a territory marks work through rebuildPending or a
 * forced camera size, and the next LateUpdate with the territory overlay shown carries it out. The
 * preview square is written at once by its update calls. Station markers are pooled objects that
 * do without data textures.
 */
#include "Scripts/WorldMap/TerritoryManager.h"
#include "Scripts/WorldMap/TerritoryTexels.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/TextureFormat.h"
#include "Scripts/Common/Components/Camera/RaycastGround.h"
#include "Scripts/WorldMap/WorldMapManager.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include <algorithm>
#include <cmath>

namespace texts = world_map_texts;

namespace {

// The camera must move farther than this, or zoom at least as much, before the textures are rewritten.
constexpr float kRefreshStep = 5.0f;
using territory_texels::ColorCode;
using territory_texels::kFree;
using territory_texels::Texel;

// A point-filtered, clamped data texture without mip levels in the format, or its fallback.
std::shared_ptr<render::Texture2D> MakeDataTexture(int side, render::TextureFormat format) {
    // The pixel buffers hold Color32 whichever format is picked, so callers write and upload the
    // same way after the fallback.
    if (!render::SupportsTextureFormat(format))
        format = render::TextureFormat::RGB24;
    auto texture = std::make_shared<render::Texture2D>(side, side, format, false);
    texture->SetFilterMode(render::FilterMode::Point);
    texture->SetWrapMode(render::TextureWrapMode::Clamp);
    return texture;
}

// Whether a ground coordinate truncates to a whole cell number (NaN does not).
bool IsCellCoordinate(float value) {
    // The 1e9 bound also rejects infinities and keeps the later truncating casts to 64-bit
    // integers well inside their range.
    return std::abs(value) < 1e9f;
}

// Destroys the engine object before giving up the reference, then frees the pixel memory. An empty
// pixel buffer afterwards tells the preview updates that there is nothing to write into.
void DropTexture(std::shared_ptr<render::Texture2D>& texture, std::vector<render::Color32>& pixels) {
    if (texture)
        engine::Object::DestroyImmediate(texture.get());
    texture.reset();
    pixels.clear();
    pixels.shrink_to_fit();
}

void Upload(render::Texture2D& texture, const std::vector<render::Color32>& pixels) {
    texture.SetPixels32(pixels);
    texture.Apply(false);
}

// A template that has not arrived leaves its reference empty, so showing or hiding that overlay
// then changes only the manager's own flags.
void SetActive(const engine::Ref<engine::Transform>& transform, bool active) {
    if (transform)
        transform->GetSceneObject().SetActive(active);
}

} // namespace

int TerritoryManager::AlphaPropertyId() {
    // The function-local static looks the id up on the first call and reuses it in the per-frame
    // alpha update.
    static const int id = render::Shader::PropertyToID(texts::kTerritoryAlpha);
    return id;
}

int TerritoryManager::StationColorPropertyId() {
    static const int id = render::Shader::PropertyToID(texts::kStationColor);
    return id;
}

void TerritoryManager::Initialize() {
    // A second run would load and instantiate the templates again and, through Reset, drop the
    // territories added since the first.
    if (initStarted)
        return;
    initStarted = true;
    LoadTemplate(kTerritoryTemplate, &TerritoryManager::OnTerritoryLoaded);
    LoadTemplate(kPreviewTemplate, &TerritoryManager::OnPreviewLoaded);
    LoadTemplate(kCanPlaceTemplate, &TerritoryManager::OnCanPlaceAreaLoaded);
    LoadTemplate(kStationTemplate, &TerritoryManager::OnStationLoaded);
    const WorldMapData* map =
        WorldMapManager::HasInstance() ? WorldMapManager::Instance()->GetMapData() : nullptr;
    // Reset discards stored territories, so they have to be added after this call. Without a map
    // the width is 0 and every coordinate counts as outside the cells.
    cells.Reset(map ? map->MapWidth : 0);
}

void TerritoryManager::LoadTemplate(std::string_view location,
                                    void (TerritoryManager::*loaded)(assets::AssetHandle&)) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package)
        return;
    auto handle = package->LoadAssetAsync(std::string(location), assets::AssetType::Template);
    // The handle is kept whether or not the load succeeds, because OnDestroy releases everything
    // in this list.
    templateHandles.push_back(handle);
    const engine::Ref<TerritoryManager> self(this);
    // The load can finish after the manager is gone, so the callback goes through a Ref and does
    // nothing when that yields null.
    handle->Completed([self, loaded](assets::AssetHandle& done) {
        if (TerritoryManager* manager = self.Get())
            (manager->*loaded)(done);
    });
}

// Returns null when the load failed, the asset is missing or instantiation fails; the material
// argument is then left as it was.
engine::SceneObject* TerritoryManager::Place(assets::AssetHandle& handle,
                                             std::shared_ptr<render::Material>& material) {
    const auto* asset = handle.GetAsset<assets::TemplateAsset>();
    if (handle.Status() != assets::OperationStatus::Succeed || !asset)
        return nullptr;
    engine::SceneObject* object = engine::Instantiate(asset->Document(), &GetSceneObject());
    if (!object)
        return nullptr;
    object->SetActive(false);
    if (auto* renderer = object->GetComponentInChildren<render::Renderer>(true))
        material = renderer->GetMaterial();
    return object;
}

void TerritoryManager::OnTerritoryLoaded(assets::AssetHandle& handle) {
    if (engine::SceneObject* object = Place(handle, territoryMaterial))
        _territoryTrans = &object->GetTransform();
}

void TerritoryManager::OnPreviewLoaded(assets::AssetHandle& handle) {
    if (engine::SceneObject* object = Place(handle, previewMaterial))
        previewTrans = &object->GetTransform();
}

void TerritoryManager::OnCanPlaceAreaLoaded(assets::AssetHandle& handle) {
    if (engine::SceneObject* object = Place(handle, canPlaceMaterial))
        canPlaceTrans = &object->GetTransform();
}

// The station loaded here becomes the first pool entry, and AcquireStation copies the front entry
// when it needs more.
void TerritoryManager::OnStationLoaded(assets::AssetHandle& handle) {
    StationInfo station;
    if (engine::SceneObject* object = Place(handle, station.material)) {
        station.gameObject = object;
        stations.push_back(std::move(station));
    }
}

bool TerritoryManager::HasInitializeCompleted() const {
    // The preview and can-place templates are not waited for; their overlays cope with a missing
    // object by checking for it.
    return _territoryTrans && !stations.empty();
}

void TerritoryManager::OnDestroy() {
    for (const auto& handle : templateHandles)
        handle->Release();
    templateHandles.clear();
    DropTexture(territoryTexture, territoryPixels);
    DropTexture(canPlaceTexture, canPlacePixels);
    DropTexture(previewTexture, previewPixels);
}

void TerritoryManager::AddTerritory(std::int64_t ownerId, std::int32_t x, std::int32_t z, std::int32_t size,
                                    std::int32_t buildTime, std::int32_t colorIndex) {
    // A replaced territory's cells are only claimed over, never given back: they are redrawn with
    // the removals.
    if (cells.Find(TerritoryCells::KeyOf(x, z)))
        rebuildPending = true;
    // The lookup above has to come before this call, which stores under the same key and would
    // make every addition look like a replacement.
    cells.Add(ownerId, x, z, size, buildTime, colorIndex);
    // The can-place set is kept current just while the mask is shown; ShowCanPlacedArea rebuilds
    // it on opening.
    if (canPlaceShown)
        cells.RebuildCanPlaceCells();
    SetForceUpdate();
}

void TerritoryManager::RemoveTerritory(std::int64_t ownerId, std::int32_t x, std::int32_t z) {
    (void)ownerId;
    // Setting a flag instead of rebuilding here lets several removals before the next update share
    // one rebuild.
    if (cells.Remove(x, z))
        rebuildPending = true;
}

void TerritoryManager::RebuildTerritoryCells() {
    cells.RebuildTerritoryCells();
    if (canPlaceShown)
        cells.RebuildCanPlaceCells();
    SetForceUpdate();
}

void TerritoryManager::RebuildCanPlaceCells() {
    cells.RebuildCanPlaceCells();
}

void TerritoryManager::ShowTerritory(bool show) {
    // Without the overlay object the flag stays false, so the same call can be repeated with
    // effect once the template has arrived.
    if (show == territoryShown || !_territoryTrans)
        return;
    territoryShown = show;
    SetActive(_territoryTrans, show);
    if (!show) {
        DropTexture(territoryTexture, territoryPixels);
        return;
    }
    territoryTexture = MakeDataTexture(kTextureSide, render::TextureFormat::RG16);
    if (territoryMaterial)
        territoryMaterial->SetMainTexture(territoryTexture.get());
    // The scale equals the texture's side, which keeps one texel to one cell.
    _territoryTrans->SetLocalScale(glm::vec3(static_cast<float>(kTextureSide)));
    territoryPixels.assign(static_cast<size_t>(kTextureSide) * kTextureSide, kFree);
    // The main camera is looked up again at each showing; if there is none, LateUpdate does
    // nothing.
    overlayCamera = render::Camera::GetMain();
    overlayCameraTransform = overlayCamera ? &overlayCamera->GetSceneObject().GetTransform() : nullptr;
    SetForceUpdate();
}

void TerritoryManager::ShowCanPlacedArea(bool show) {
    if (show == canPlaceShown)
        return;
    canPlaceShown = show;
    SetActive(canPlaceTrans, show);
    if (!show) {
        DropTexture(canPlaceTexture, canPlacePixels);
        return;
    }
    canPlaceTexture = MakeDataTexture(kMaskSide, render::TextureFormat::R8);
    if (canPlaceMaterial)
        canPlaceMaterial->SetMainTexture(canPlaceTexture.get());
    if (canPlaceTrans)
        canPlaceTrans->SetLocalScale(glm::vec3(static_cast<float>(kMaskSide)));
    canPlacePixels.assign(static_cast<size_t>(kMaskSide) * kMaskSide, kFree);
    // Additions and rebuilds made while the mask was hidden skipped this set, so it has to be
    // computed afresh.
    RebuildCanPlaceCells();
    SetForceUpdate();
}

void TerritoryManager::ShowPreviewTerritory(bool show, std::int32_t size) {
    // Update calls that repeat the same size return here and keep the texture; a changed size
    // drops it and makes a new one.
    if (show == previewShown && size == previewSize)
        return;
    previewShown = show;
    previewSize = size;
    SetActive(previewTrans, show);
    DropTexture(previewTexture, previewPixels);
    if (!show) {
        // The mask belongs to placing a territory, so it goes away with the preview.
        ShowCanPlacedArea(false);
        return;
    }
    // Leaves previewPixels empty, which both update methods take as the sign to write nothing. It
    // also keeps negative sizes out of the unsigned products below.
    if (size < 1 || size > kTextureSide)
        return;
    previewTexture = MakeDataTexture(size, render::TextureFormat::R8);
    if (previewMaterial)
        previewMaterial->SetMainTexture(previewTexture.get());
    if (previewTrans)
        previewTrans->SetLocalScale(glm::vec3(static_cast<float>(size)));
    previewPixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), kFree);
}

void TerritoryManager::PlacePreview(float xPos, float zPos) {
    // The half cell moves the object from the cell's corner to its middle. At x 10 with size 5 it
    // is centred on 10.5 and covers 8 to 13, matching cells 8 to 12.
    if (previewTrans)
        previewTrans->SetPosition({xPos + 0.5f, kOverlayY, zPos + 0.5f});
}

void TerritoryManager::UpdatePreviewTerritory(float xPos, float zPos, std::int32_t size,
                                              std::int32_t colorIndex, bool showCanPlacedArea,
                                              std::int32_t extensionSize, bool showEmpty,
                                              bool checkTerritory) {
    // Set ahead of ShowCanPlacedArea, which rebuilds the can-place set when it opens the mask.
    cells.SetExtensionSize(extensionSize);
    ShowPreviewTerritory(true, size);
    ShowCanPlacedArea(showCanPlacedArea);
    // A position that is no cell would poison the object's transform.
    if (!IsCellCoordinate(xPos) || !IsCellCoordinate(zPos))
        return;
    PlacePreview(xPos, zPos);
    if (previewPixels.empty())
        return;
    const auto slot = static_cast<std::uint8_t>(colorIndex);
    // Adding a half before truncating picks the nearest cell for positive positions: x 10.7
    // becomes 11, and with size 5 the square starts at 11 - 2 = 9 and ends at cell 13.
    WritePreview(static_cast<std::int64_t>(std::trunc(xPos + 0.5f)) - size / 2,
                 static_cast<std::int64_t>(std::trunc(zPos + 0.5f)) - size / 2,
                 [&](const TerritoryInfo* holder) {
                     // Without checkTerritory each cell on the map is painted. With it, own cells
                     // are painted, free ones just when showEmpty is set, and another guild's
                     // cells get slot 0.
                     const bool painted = !checkTerritory || (!holder && showEmpty) || cells.IsOwn(holder);
                     return painted ? slot : std::uint8_t{0};
                 });
}

void TerritoryManager::UpdatePreviewTerritory(std::int64_t ownerId, std::int32_t xPos, std::int32_t zPos,
                                              std::int32_t colorIndex) {
    (void)ownerId;
    const TerritoryInfo* territory = cells.Find(TerritoryCells::KeyOf(xPos, zPos));
    if (!territory)
        return;
    const std::int32_t size = territory->size;
    ShowPreviewTerritory(true, size);
    PlacePreview(static_cast<float>(xPos), static_cast<float>(zPos));
    if (previewPixels.empty())
        return;
    WritePreview(std::int64_t{xPos} - size / 2, std::int64_t{zPos} - size / 2,
                 [&](const TerritoryInfo* holder) {
                     // Compares addresses, which works because both lookups hand out the stored
                     // record and nothing changes the territories in between. Cells of the square
                     // held by a different territory, or by none, get slot 0.
                     return holder == territory ? static_cast<std::uint8_t>(colorIndex) : std::uint8_t{0};
                 });
}

// Expects previewPixels to hold previewSize x previewSize texels, which both callers ensure by
// returning on an empty buffer. The 64-bit origin keeps squares near the integer limits from
// overflowing.
void TerritoryManager::WritePreview(std::int64_t x0, std::int64_t z0,
                                    const std::function<std::uint8_t(const TerritoryInfo*)>& slotOf) {
    for (std::int32_t r = 0; r < previewSize; ++r) {
        for (std::int32_t e = 0; e < previewSize; ++e) {
            const std::int64_t x = x0 + e;
            const std::int64_t z = z0 + r;
            render::Color32& texel =
                previewPixels[static_cast<size_t>(e) + static_cast<size_t>(r) * previewSize];
            // GetHolder gives null both for a free cell and for one off the map. Sorting out the
            // latter first keeps showEmpty from painting beyond the map's edge, and makes the
            // narrowing casts below exact.
            if (x < 0 || z < 0 || x >= cells.Width() || z >= cells.Width()) {
                texel = kFree;
                continue;
            }
            texel = Texel(ColorCode(slotOf(
                              cells.GetHolder(static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)))),
                          0);
        }
    }
    if (previewTexture)
        Upload(*previewTexture, previewPixels);
}

glm::vec3 TerritoryManager::ScreenPosToWorldPos(glm::vec2 screenPos) const {
    // The camera is set by ShowTerritory, so until the overlay has first been shown the result is
    // the zero point.
    const render::Camera* camera = overlayCamera.Get();
    return camera ? ScreenPointToGround(*camera, screenPos) : glm::vec3(0.0f);
}

void TerritoryManager::LateUpdate() {
    render::Camera* camera = overlayCamera.Get();
    if (!territoryShown || !camera)
        return;
    // Runs before the movement test because the rebuild forces a refresh, so the new holders are
    // drawn in this same frame.
    if (rebuildPending) {
        rebuildPending = false;
        RebuildTerritoryCells();
    }
    // Done every frame, ahead of the early return, so the fade follows zoom changes too small to
    // rewrite the textures.
    UpdateTerritoryAlpha();
    const glm::vec3 pos = camera->GetSceneObject().GetTransform().GetPosition();
    const float size = camera->GetOrthographicSize();
    // Compares with the last refresh, not the last frame, so a slow pan adds up: from x 100, 105
    // changes nothing and 105.5 redraws. A forced size of -999 differs from any ordinary zoom by
    // far more than the step. Written as a negation so that NaN values alone cause no redraw.
    if (!(std::abs(pos.x - lastCameraPos.x) > kRefreshStep ||
          std::abs(pos.z - lastCameraPos.z) > kRefreshStep ||
          std::abs(size - lastCameraSize) >= kRefreshStep))
        return;
    lastCameraPos = pos;
    // Stored before the texture updates because UpdateTerritoryTexture takes its span from this
    // field.
    lastCameraSize = size;
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    // The textures are centred where the middle of the screen meets the ground, which need not be
    // the point below the camera.
    const glm::vec3 centre = ScreenPosToWorldPos(
        {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f});
    UpdateTerritoryTexture(centre);
    UpdateCanPlaceTexture(centre);
}

// Relies on LateUpdate having checked the camera. With the default ranges, a size of 20 lies
// halfway between 10 and 30, giving t 0.5 and an alpha of 0.25.
void TerritoryManager::UpdateTerritoryAlpha() {
    const float size = overlayCamera->GetOrthographicSize();
    const float low = _cameraSizeRange.x;
    const float high = _cameraSizeRange.y;
    // An empty range acts as a threshold instead of dividing by zero.
    float t = low == high ? (size < low ? 0.0f : 1.0f) : (size - low) / (high - low);
    // Clamping would let NaN through to the shader, so a result that is not finite becomes 0.
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    render::Shader::SetGlobalFloat(AlphaPropertyId(), _alphaRange.x + (_alphaRange.y - _alphaRange.x) * t);
}

void TerritoryManager::UpdateTerritoryTexture(glm::vec3 centre) {
    if (!IsCellCoordinate(centre.x) || !IsCellCoordinate(centre.z) || !std::isfinite(lastCameraSize))
        return;
    const auto cx = static_cast<std::int64_t>(std::trunc(centre.x));
    const auto cz = static_cast<std::int64_t>(std::trunc(centre.z));
    // Moved together with the texture and to whole cells, so between refreshes the drawn cells
    // stay fixed to the ground while the camera moves.
    if (_territoryTrans)
        _territoryTrans->SetPosition({static_cast<float>(cx), kOverlayY, static_cast<float>(cz)});
    // The number of cells per side to write grows with the zoom: a size of 20 gives 3 x 25 = 75.
    // Working in double lets the cap at kTextureSide apply before the cast, so a huge size cannot
    // overflow it.
    const double span = 3.0 * std::trunc(static_cast<double>(lastCameraSize) + 5.0);
    if (span < 1.0 || !territoryTexture)
        return;
    territory_texels::WriteTerritory(
        cells, cx, cz, static_cast<std::int32_t>(std::min(span, static_cast<double>(kTextureSide))),
        territoryPixels);
    Upload(*territoryTexture, territoryPixels);
}

void TerritoryManager::UpdateCanPlaceTexture(glm::vec3 centre) {
    if (!canPlaceShown || !canPlaceTexture || !IsCellCoordinate(centre.x) || !IsCellCoordinate(centre.z))
        return;
    const auto cx = static_cast<std::int64_t>(std::trunc(centre.x));
    const auto cz = static_cast<std::int64_t>(std::trunc(centre.z));
    if (canPlaceTrans)
        canPlaceTrans->SetPosition({static_cast<float>(cx), kOverlayY, static_cast<float>(cz)});
    // Unlike the territory texture, the mask takes no span from the zoom.
    territory_texels::WriteCanPlace(cells, cx, cz, canPlacePixels);
    Upload(*canPlaceTexture, canPlacePixels);
}

// Hands out an activated marker: the first inactive one, else a copy of the front entry, or null
// before the template has arrived. The pointer leads into the vector, so it must not be kept past
// a call that may append a station.
StationInfo* TerritoryManager::AcquireStation() {
    for (StationInfo& station : stations) {
        if (station.gameObject && !station.gameObject->IsActiveSelf()) {
            station.gameObject->SetActive(true);
            return &station;
        }
    }
    if (stations.empty() || !stations.front().gameObject)
        return nullptr;
    engine::SceneObject* copy = engine::Instantiate(*stations.front().gameObject, &GetSceneObject());
    if (!copy)
        return nullptr;
    copy->SetActive(true);
    StationInfo station;
    station.gameObject = copy;
    // Each copy takes the material from its own renderer, as its colour is set separately from the
    // others.
    if (auto* renderer = copy->GetComponentInChildren<render::Renderer>(true))
        station.material = renderer->GetMaterial();
    stations.push_back(std::move(station));
    return &stations.back();
}

void TerritoryManager::ShowTerritoryStation(std::int32_t xPos, std::int32_t zPos, std::int32_t size,
                                            std::int32_t colorIndex) {
    // Clearing the cell first keeps it to one active marker when it is shown twice, and lets the
    // freed marker be reused straight away.
    HideTerritoryStation(xPos, zPos);
    StationInfo* station = AcquireStation();
    if (!station)
        return;
    engine::Transform& transform = station->gameObject->GetTransform();
    transform.SetPosition({static_cast<float>(xPos) + 0.5f, kOverlayY, static_cast<float>(zPos) + 0.5f});
    transform.SetLocalScale(glm::vec3(static_cast<float>(size)));
    if (station->material)
        station->material->SetFloat(StationColorPropertyId(), (static_cast<float>(colorIndex) + 0.5f) /
                                                                  static_cast<float>(kColorSlots));
    // The same formula is used when hiding: x 12, z 34 gives 12 + 34 x 10000 = 340012. The sum is
    // made in 64 bits so large coordinates do not overflow before the cast.
    station->posIndex =
        static_cast<std::int32_t>(std::int64_t{xPos} + std::int64_t{zPos} * TerritoryCells::kKeyStride);
}

void TerritoryManager::HideTerritoryStation(std::int32_t xPos, std::int32_t zPos) {
    const auto key =
        static_cast<std::int32_t>(std::int64_t{xPos} + std::int64_t{zPos} * TerritoryCells::kKeyStride);
    for (StationInfo& station : stations) {
        // Hidden markers keep their last posIndex, so without the active test a stale one could
        // match first and leave the visible marker on screen.
        if (station.gameObject && station.gameObject->IsActiveSelf() && station.posIndex == key) {
            station.gameObject->SetActive(false);
            return;
        }
    }
}
