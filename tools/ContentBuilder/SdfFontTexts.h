/*
 * Holds the option names, JSON keys and messages shared by the SDF font mode and its builder; the
 * messages are fmt formats whose placeholders must match the arguments at the call.
 */
#pragma once

#include <string_view>

// Fixed texts of the content builder's SDF font mode.
namespace contentbuilder::sdf_texts {

inline constexpr std::string_view Mode = "sdf-font";
inline constexpr std::string_view OptSheet = "--sheet";
inline constexpr std::string_view OptOutput = "--output";
inline constexpr std::string_view Usage =
    "usage: contentbuilder sdf-font --sheet SHEET.json --output FONT.sdf";
// Placeholders: the output file, the glyph count, the atlas's width and height.
inline constexpr std::string_view Built = "Built SDF font {} with {} glyphs, atlas {} x {}";

// Members of a glyph sheet description.
inline constexpr std::string_view KeyImage = "image";
inline constexpr std::string_view KeyCellWidth = "cellWidth";
inline constexpr std::string_view KeyCellHeight = "cellHeight";
inline constexpr std::string_view KeyCharacters = "characters";
inline constexpr std::string_view KeySpread = "spread";
// This member and the advance may be absent; the cell's height and width then stand in.
inline constexpr std::string_view KeyLineHeight = "lineHeight";
inline constexpr std::string_view KeyAdvance = "advance";

inline constexpr std::string_view ErrRead = "Cannot read {}";
inline constexpr std::string_view ErrWrite = "Cannot write {}";
inline constexpr std::string_view ErrSheet = "The glyph sheet {} is not a JSON object";
inline constexpr std::string_view ErrMember = "The glyph sheet member {} is missing or out of range";
inline constexpr std::string_view ErrImagePath =
    "The glyph sheet's image {} must be a path inside the sheet's folder";
// Also given when the image file cannot be read at all.
inline constexpr std::string_view ErrImage = "The glyph sheet's image {} is not a PNG or JPEG picture";
inline constexpr std::string_view ErrCharacters =
    "The glyph sheet's characters are not UTF-8 text of distinct characters";
// Placeholders: the whole cells in the picture, the characters listed.
inline constexpr std::string_view ErrCells = "The glyph sheet's image has {} cells for {} characters";
// Placeholders: the glyph count, the padded cell's width and height, then the largest side twice.
inline constexpr std::string_view ErrAtlas =
    "An atlas of {} glyphs of {} x {} pixels does not fit in {} x {}";

} // namespace contentbuilder::sdf_texts
