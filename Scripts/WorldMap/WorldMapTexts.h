#pragma once

#include <string_view>

// Fixed texts of the world map: error formats and log lines.
namespace world_map_texts {

inline constexpr std::string_view kTruncated = "world map table {}: truncated at byte {} (needs {} more)";
inline constexpr std::string_view kNegativeCount = "world map table {}: negative count {}";
inline constexpr std::string_view kNegativeKey = "world map table {}: negative cell key {}";
inline constexpr std::string_view kKeyOutsideMap = "world map: cell key {} lies outside the {}x{} map";
inline constexpr std::string_view kLayerOutOfRange =
    "world map: block layer index {} beyond the {} block layers";
inline constexpr std::string_view kBadChunkSize = "world map: block layer {} has chunk size {}";
inline constexpr std::string_view kBadPosIndex = "world map: cell {} has decoration spot {} (0 to 8)";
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
inline constexpr std::string_view kDuplicateId = "world map catalogue: duplicate id {}";

// Material properties that the ground, top-map, border and resource-area shaders read.
inline constexpr std::string_view kGroundTilingA = "_TilingA";
inline constexpr std::string_view kGroundTilingB = "_TilingB";
inline constexpr std::string_view kGroundBlend = "_Blend";
inline constexpr std::string_view kTopMapFade = "_Fade";
inline constexpr std::string_view kBorderTexture = "_MainTex";
inline constexpr std::string_view kResAreaChannel = "_Channel";

// Names of the objects the map builds.
inline constexpr std::string_view kGroundName = "Ground";
inline constexpr std::string_view kTopMapName = "TopMap";
inline constexpr std::string_view kNeighboursName = "Neighbours";
inline constexpr std::string_view kNeighbourName = "Neighbour";
inline constexpr std::string_view kGroundMaskName = "GroundMask";
inline constexpr std::string_view kBorderName = "Border";
inline constexpr std::string_view kBorderLineName = "BorderLine";
inline constexpr std::string_view kSpriteContainerName = "Sprites";
inline constexpr std::string_view kSpriteName = "Sprite";
inline constexpr std::string_view kRuinsName = "Ruins";
inline constexpr std::string_view kResAreaName = "ResArea";

// The ruins: the chunk that returns the ruin groups, its name, and the two keys of a group.
inline constexpr std::string_view kRuinsChunk = "return require('Game.WorldMap.RuinsConfig')";
inline constexpr std::string_view kRuinsChunkName = "=WorldMapRuins";
inline constexpr std::string_view kRuinSizeKey = "size";
inline constexpr std::string_view kRuinPositionsKey = "pos";
inline constexpr std::string_view kRuinSkipped = "world map ruins: entry {} skipped: {}";

inline constexpr std::string_view kLoadFailed = "world map {}: load failed: {}";
inline constexpr std::string_view kNotAMap = "the asset is not a world map";
inline constexpr std::string_view kNoPackage = "no default asset package";

// Lua class names.
inline constexpr std::string_view kLuaWorldMapManager = "WorldMapManager";
inline constexpr std::string_view kLuaWorldMapData = "WorldMapData";
inline constexpr std::string_view kLuaWorldMapUtil = "WorldMapUtil";
inline constexpr std::string_view kLuaMapType = "MapType";
inline constexpr std::string_view kLuaBlockFlagArray = "BlockFlagArray";

} // namespace world_map_texts
