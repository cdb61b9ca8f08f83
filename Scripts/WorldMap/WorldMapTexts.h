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
inline constexpr std::string_view kBadMapWidth = "world map: map width {} outside 1 to {}";
inline constexpr std::string_view kMissingTable = "world map table {}: no byte asset";
inline constexpr std::string_view kBlocksTable = "blocks";
inline constexpr std::string_view kDecorationsTable = "decorations";
inline constexpr std::string_view kBadSetting = "world map settings: field {}: {}";
inline constexpr std::string_view kAssetKey = "asset";
inline constexpr std::string_view kNotAReference = "not an asset reference";
inline constexpr std::string_view kNotAnArray = "not an array";
inline constexpr std::string_view kNotAnObject = "not an object";
inline constexpr std::string_view kDuplicateId = "world map catalogue: duplicate id {}";

} // namespace world_map_texts
