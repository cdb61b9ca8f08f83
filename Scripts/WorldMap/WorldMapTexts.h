/*
 * Collects the strings the world map code shares: message formats, shader property names, scene
 * object names, Lua names and settings keys. They are inline constants, so including the header in
 * several sources still gives one definition of each. Code that needs an owning string wraps them
 * in std::string at the call. Many of them must match text outside C++, in shaders, scripts or map
 * data, so changing a value is more than a rename.
 */
#pragma once

#include <string_view>

// Fixed texts of the world map: error formats and log lines.
namespace world_map_texts {

// The formats that go through fmt::runtime have their placeholders checked only when the message
// is built. Changing the number or order of the braces therefore means changing the callers as
// well.
inline constexpr std::string_view kTruncated = "world map table {}: truncated at byte {} (needs {} more)";
inline constexpr std::string_view kNegativeCount = "world map table {}: negative count {}";
inline constexpr std::string_view kNegativeKey = "world map table {}: negative cell key {}";
// Takes the key and then the map width twice, because the map is square.
inline constexpr std::string_view kKeyOutsideMap = "world map: cell key {} lies outside the {}x{} map";
// Takes the index and the layer count; with 3 layers the valid indices are 0 to 2.
inline constexpr std::string_view kLayerOutOfRange =
    "world map: block layer index {} beyond the {} block layers";
inline constexpr std::string_view kBadChunkSize = "world map: block layer {} has chunk size {}";
// The range in the text repeats kMaxPosIndex from the table builder, so change both together.
inline constexpr std::string_view kBadPosIndex = "world map: cell {} has decoration spot {} (0 to 8)";
// The upper limit filled in is KeyStride, the widest map a cell key can address.
inline constexpr std::string_view kBadMapWidth = "world map: map width {} outside 1 to {}";
inline constexpr std::string_view kMissingTable = "world map table {}: no byte asset";
inline constexpr std::string_view kBlocksTable = "blocks";
inline constexpr std::string_view kDecorationsTable = "decorations";
inline constexpr std::string_view kBadSetting = "world map settings: field {}: {}";
inline constexpr std::string_view kAssetKey = "asset";
inline constexpr std::string_view kNotAReference = "not an asset reference";
inline constexpr std::string_view kNotAnArray = "not an array";
inline constexpr std::string_view kNotAnObject = "not an object";
inline constexpr std::string_view kNoGroundLayers = "world map: decorations need a ground layer";
// The error message comes first, and the Lua traceback follows on a new line.
inline constexpr std::string_view kLayerChangeFailed = "WorldMapManager.OnGroundLayerChange: {}\n{}";
inline constexpr std::string_view kDuplicateId = "world map catalogue: duplicate id {}";

// Material properties that the ground, top-map, border and resource-area shaders read.
inline constexpr std::string_view kGroundTilingA = "_TilingA";
inline constexpr std::string_view kGroundTilingB = "_TilingB";
inline constexpr std::string_view kGroundBlend = "_Blend";
inline constexpr std::string_view kTopMapFade = "_Fade";
// UpdateBorderScale sets this texture's scale by name, so it has to match the property in the
// border shader.
inline constexpr std::string_view kBorderTexture = "_MainTex";
inline constexpr std::string_view kResAreaChannel = "_Channel";
// The territory overlay's global alpha and the station markers' colour slot.
inline constexpr std::string_view kTerritoryAlpha = "_TerritoryAlpha";
inline constexpr std::string_view kStationColor = "_StationColor";

// Names of the objects the map builds.
inline constexpr std::string_view kGroundName = "Ground";
inline constexpr std::string_view kTopMapName = "TopMap";
// Parent of the copies around the map, the ground mask and the border.
inline constexpr std::string_view kNeighboursName = "Neighbours";
// The eight copies share this name, so a lookup by name cannot tell them apart.
inline constexpr std::string_view kNeighbourName = "Neighbour";
inline constexpr std::string_view kGroundMaskName = "GroundMask";
// Parent of the twelve border lines, itself placed under the neighbours object.
inline constexpr std::string_view kBorderName = "Border";
inline constexpr std::string_view kBorderLineName = "BorderLine";
inline constexpr std::string_view kSpriteContainerName = "Sprites";
inline constexpr std::string_view kSpriteName = "Sprite";
inline constexpr std::string_view kRuinsName = "Ruins";
inline constexpr std::string_view kResAreaName = "ResArea";

// The ruins: the chunk that returns the ruin groups, its name, and the two keys of a group.
inline constexpr std::string_view kRuinsChunk = "return require('Game.WorldMap.RuinsConfig')";
// The leading "=" makes Lua use the rest of the name as it stands in error messages, instead of
// quoting the source text.
inline constexpr std::string_view kRuinsChunkName = "=WorldMapRuins";
// A whole number of cells, used for both sides of the square ruin. It also serves as the reason
// text in the skip warning.
inline constexpr std::string_view kRuinSizeKey = "size";
// A list of {x, z} pairs in whole cells. As a reason text it gives lines such as "world map ruins:
// entry 4 skipped: pos".
inline constexpr std::string_view kRuinPositionsKey = "pos";
// Takes the entry's key and the name of the field at fault.
inline constexpr std::string_view kRuinSkipped = "world map ruins: entry {} skipped: {}";

inline constexpr std::string_view kLoadFailed = "world map {}: load failed: {}";
inline constexpr std::string_view kNotAMap = "the asset is not a world map";
inline constexpr std::string_view kNoPackage = "no default asset package";

// Lua class names.
inline constexpr std::string_view kLuaWorldMapManager = "WorldMapManager";
inline constexpr std::string_view kLuaWorldMapData = "WorldMapData";
inline constexpr std::string_view kLuaWorldMapUtil = "WorldMapUtil";
inline constexpr std::string_view kLuaTerritoryManager = "TerritoryManager";

// Component type names and the marker scale's template fields.
inline constexpr std::string_view kMapNodeScale = "MapNodeScale";
inline constexpr std::string_view kMarchLine = "MarchLine";
inline constexpr std::string_view kFieldMinScale = "m_fMinScale";
inline constexpr std::string_view kFieldMaxScale = "m_fMaxScale";
inline constexpr std::string_view kFieldMinSize = "m_fMinSize";
inline constexpr std::string_view kFieldMaxSize = "m_fMaxSize";
inline constexpr std::string_view kFieldIsMapLine = "isMapLine";
inline constexpr std::string_view kFieldIsMarchLine = "isMarchLine";
inline constexpr std::string_view kFieldIsSlicedImage = "isSlicedImage";
inline constexpr std::string_view kLuaMapType = "MapType";
inline constexpr std::string_view kLuaBlockFlagArray = "BlockFlagArray";
inline constexpr std::string_view kLuaBlockLayers = "BlockLayers";
inline constexpr std::string_view kLuaBlockLayer = "BlockLayer";

// Keys of the map settings (the record's field names).
namespace keys {
inline constexpr std::string_view kBlockInfos = "BlockInfos";
// Order matters here: a block's layer index is a position in this list.
inline constexpr std::string_view kBlockLayerInfos = "BlockLayerInfos";
inline constexpr std::string_view kBlockProbabilityPerChunk = "BlockProbabilityPerChunk";
inline constexpr std::string_view kBlockSortingOrder = "BlockSortingOrder";
inline constexpr std::string_view kBlocksAsset = "BlocksAsset";
// The material may be missing; the border lines are then still created, and the texture scaling is
// skipped.
inline constexpr std::string_view kBorderMtrl = "BorderMtrl";
inline constexpr std::string_view kCameraSize = "cameraSize";
inline constexpr std::string_view kCameraSizeLimit = "CameraSizeLimit";
// Cells per chunk side, at least 1. The map width divided by it, rounded down, gives a layer's
// columns.
inline constexpr std::string_view kChunkSize = "chunkSize";
inline constexpr std::string_view kDecorationHideCameraSize = "DecorationHideCameraSize";
inline constexpr std::string_view kDecorationInfos = "DecorationInfos";
inline constexpr std::string_view kDecorationMaxPerGrid = "DecorationMaxPerGrid";
inline constexpr std::string_view kDecorationProbabilityPerGrid = "DecorationProbabilityPerGrid";
inline constexpr std::string_view kDecorationScaleLimit = "DecorationScaleLimit";
inline constexpr std::string_view kDecorationSortingOrder = "DecorationSortingOrder";
inline constexpr std::string_view kDecorationsAsset = "DecorationsAsset";
// Size of one cell in world units; ruin positions and sizes are multiplied by it.
inline constexpr std::string_view kGridWidth = "GridWidth";
// Takes effect only on a map that also has a top-map material, because the mask is created
// together with the neighbours.
inline constexpr std::string_view kGroundMaskMtrl = "GroundMaskMtrl";
inline constexpr std::string_view kGroundMtrl = "GroundMtrl";
inline constexpr std::string_view kGuildResTypeNums = "GuildResTypeNums";
inline constexpr std::string_view kHeight = "height";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kIsCapital = "isCapital";
inline constexpr std::string_view kIsRemains = "isRemains";
inline constexpr std::string_view kLayerInfos = "LayerInfos";
inline constexpr std::string_view kLayerRange = "layerRange";
// Extra ground side length in total, half of it on each side of the map.
inline constexpr std::string_view kMapExtension = "MapExtension";
inline constexpr std::string_view kMapType = "mapType";
// Cells per side of the square map. The table builders accept 1 to KeyStride and throw for
// anything else.
inline constexpr std::string_view kMapWidth = "MapWidth";
inline constexpr std::string_view kNoBlockAreas = "NoBlockAreas";
inline constexpr std::string_view kResAreaMtrl = "ResAreaMtrl";
inline constexpr std::string_view kRuinMtrl = "RuinMtrl";
// Same text as kRuinSizeKey, but that one belongs to the ruin config's tables, so the two can
// change independently.
inline constexpr std::string_view kSize = "size";
inline constexpr std::string_view kSprite = "sprite";
inline constexpr std::string_view kSpriteMtrl = "SpriteMtrl";
inline constexpr std::string_view kTiling = "tiling";
// Without this material a map shows only its ground: the top map, neighbours, mask and border all
// depend on it.
inline constexpr std::string_view kTopMapMtrl = "TopMapMtrl";
inline constexpr std::string_view kWeight = "weight";
inline constexpr std::string_view kWidth = "width";
inline constexpr std::string_view kX = "x";
inline constexpr std::string_view kY = "y";
} // namespace keys

} // namespace world_map_texts
