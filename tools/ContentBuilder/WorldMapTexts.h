/*
 * Holds the option names, JSON members, file name parts and messages that the world map packing
 * works with. The members and name parts decide what the written files look like, so a change here
 * changes the output, not just wording.
 */
#pragma once

#include <string_view>

// Fixed texts of the content builder's world map mode.
namespace contentbuilder::world_map_texts {

inline constexpr std::string_view Mode = "world-map";
inline constexpr std::string_view OptSource = "--source";
inline constexpr std::string_view OptOutput = "--output";
inline constexpr std::string_view Usage =
    "usage: contentbuilder world-map --source MAP.json --output FOLDER (writes NAME.json, NAME_blocks.bytes, "
    "NAME_decorations.bytes)";
// Formatted at run time, so the placeholders must match the arguments in number and order:
// settings path, blocks, cells.
inline constexpr std::string_view Built = "Built world map {}: {} blocks, {} decorated cells";

// Members of a map source.
inline constexpr std::string_view KeySettings = "settings";
// This name and the next also fill the first placeholder of ErrEntry, as in "blocks entry 3".
inline constexpr std::string_view KeyBlocks = "blocks";
inline constexpr std::string_view KeyDecorations = "decorations";
inline constexpr std::string_view KeyBlocksAsset = "BlocksAsset";
inline constexpr std::string_view KeyDecorationsAsset = "DecorationsAsset";
inline constexpr std::string_view KeyAsset = "asset";
inline constexpr std::string_view KeyMapWidth = "MapWidth";
inline constexpr std::string_view BlocksSuffix = "_blocks";
inline constexpr std::string_view DecorationsSuffix = "_decorations";
inline constexpr std::string_view TableExtension = ".bytes";
inline constexpr std::string_view SettingsExtension = ".json";

inline constexpr std::string_view ErrRead = "Cannot read {}";
inline constexpr std::string_view ErrWrite = "Cannot write {}";
inline constexpr std::string_view ErrSource = "The map source {} is not a JSON object with settings";
inline constexpr std::string_view ErrEntry = "The map source's {} entry {} is malformed or out of range";

} // namespace contentbuilder::world_map_texts
