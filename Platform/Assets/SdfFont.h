#pragma once

#include "Platform/Engine/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace assets {

// One character of an SDF font: its cell in the atlas (pixels, origin top left) and how far the pen
// moves after it.
struct SdfGlyph {
    uint32_t codePoint = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t advance = 0;

    bool operator==(const SdfGlyph&) const = default;
};

// What an SDF font file holds (see docs/formats.md). The atlas is one byte per pixel, rows top first:
// 128 on the outline, higher inside, lower outside; 127 steps span `spread` pixels.
struct SdfFontData {
    uint16_t atlasWidth = 0;
    uint16_t atlasHeight = 0;
    uint16_t spread = 0;
    uint16_t lineHeight = 0;
    // Sorted by code point, each once.
    std::vector<SdfGlyph> glyphs;
    std::vector<uint8_t> atlas;
};

namespace sdf {
inline constexpr uint32_t kFormatVersion = 1;
inline constexpr size_t kHeaderLength = 24;
inline constexpr size_t kGlyphLength = 16;
inline constexpr uint32_t kMaxAtlasSide = 4096;
inline constexpr uint32_t kMaxGlyphs = 65536;
inline constexpr uint32_t kMaxSpread = 64;
inline constexpr uint32_t kMaxCodePoint = 0x10FFFF;
} // namespace sdf

// The file's bytes; the data must satisfy what DecodeSdfFont checks.
std::vector<uint8_t> EncodeSdfFont(const SdfFontData& font);
// None, with the reason, for bytes that break any rule of the format.
std::optional<SdfFontData> DecodeSdfFont(std::span<const uint8_t> bytes, std::string& error);

// A signed-distance-field font asset: the UI draws text of any size from its atlas.
class SdfFontAsset : public engine::Object {
public:
    SdfFontAsset(std::string name, SdfFontData data)
        : engine::Object(std::move(name)), data(std::move(data)) {}

    const SdfFontData& Data() const { return data; }
    // Null for a character the font does not have.
    const SdfGlyph* FindGlyph(uint32_t codePoint) const;

private:
    SdfFontData data;
};

std::shared_ptr<SdfFontAsset> MakeSdfFont(const std::string& name, std::span<const uint8_t> bytes,
                                          std::string& error);

} // namespace assets
