/*
 * Checks the binary font format by a round trip through EncodeSdfFont and DecodeSdfFont, then the
 * asset made from such bytes, then files with one flaw each. The tests share the small font from
 * TwoGlyphs. The flaws are written at fixed byte offsets, so a change to the encoded layout also
 * means changing the offsets in the last test.
 */
#include "Platform/Assets/SdfFont.h"
#include "Platform/Assets/AssetFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using assets::SdfFontData;
using assets::SdfGlyph;

// Two glyphs side by side in a 8 x 4 atlas.
SdfFontData TwoGlyphs() {
    SdfFontData font;
    font.atlasWidth = 8;
    font.atlasHeight = 4;
    font.spread = 2;
    font.lineHeight = 5;
    font.glyphs = {SdfGlyph{'A', 0, 0, 4, 4, 3}, SdfGlyph{0x4E2D, 4, 0, 4, 4, 4}};
    // One byte per pixel, 8 * 4 = 32 in all. The values run from 0 to 248 without repeating, so a
    // shifted pixel shows in the comparison.
    for (int i = 0; i < 32; ++i)
        font.atlas.push_back(static_cast<uint8_t>(i * 8));
    return font;
}

// Stores the low byte first, whatever the host's byte order. There is no bounds check, so at + 1
// must lie inside the vector.
void Set16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The low half goes first: 0x110000 becomes the bytes 00 00 11 00.
void Set32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    Set16(bytes, at, static_cast<uint16_t>(value));
    Set16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

TEST(SdfFont, TheFileReadsBackAsWritten) {
    const SdfFontData font = TwoGlyphs();
    const std::vector<uint8_t> bytes = assets::EncodeSdfFont(font);
    // The header takes 24 bytes, each glyph 16 and the atlas 32, which makes 88.
    EXPECT_EQ(bytes.size(), 24u + 2 * 16 + 32);
    std::string error;
    const auto decoded = assets::DecodeSdfFont(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->atlasWidth, 8);
    EXPECT_EQ(decoded->atlasHeight, 4);
    EXPECT_EQ(decoded->spread, 2);
    EXPECT_EQ(decoded->lineHeight, 5);
    EXPECT_EQ(decoded->glyphs, font.glyphs);
    EXPECT_EQ(decoded->atlas, font.atlas);
}

TEST(SdfFont, TheAssetKindMakesAFontThatFindsItsGlyphs) {
    EXPECT_EQ(assets::ParseAssetType("sdffont"), assets::AssetType::SdfFont);
    std::string error;
    auto object =
        assets::MakeAsset(assets::AssetType::SdfFont, "Title", assets::EncodeSdfFont(TwoGlyphs()), error);
    auto* font = dynamic_cast<assets::SdfFontAsset*>(object.get());
    ASSERT_NE(font, nullptr) << error;
    EXPECT_EQ(font->GetName(), "Title");
    ASSERT_NE(font->FindGlyph(0x4E2D), nullptr);
    EXPECT_EQ(font->FindGlyph(0x4E2D)->x, 4);
    EXPECT_EQ(font->FindGlyph('B'), nullptr);

    EXPECT_EQ(assets::MakeAsset(assets::AssetType::SdfFont, "Title", {1, 2, 3}, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(SdfFont, BrokenFilesAreRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    // The second glyph starts at 24 + 16 = 40, with its x at 44 and its height at 50. An x of 5
    // plus the width of 4 gives 9, past the atlas width of 8. A glyph count of 3 would need 104
    // bytes, but the file has 88. Giving the second glyph the code 'A' repeats the first, so equal
    // codes also count as out of order.
    const Case cases[] = {
        {"other magic", [](auto& b) { b[0] = 'X'; }},
        {"other version", [](auto& b) { Set32(b, 8, 2); }},
        {"short header", [](auto& b) { b.resize(20); }},
        {"atlas of width 0", [](auto& b) { Set16(b, 12, 0); }},
        {"atlas wider than 4096", [](auto& b) { Set16(b, 12, 4097); }},
        {"spread of 0", [](auto& b) { Set16(b, 16, 0); }},
        {"no glyph", [](auto& b) { Set32(b, 20, 0); }},
        {"a glyph count past the limit", [](auto& b) { Set32(b, 20, 0xFFFFFFFF); }},
        {"a glyph count past the file", [](auto& b) { Set32(b, 20, 3); }},
        {"a truncated atlas", [](auto& b) { b.pop_back(); }},
        {"surplus bytes", [](auto& b) { b.push_back(0); }},
        {"glyphs out of order", [](auto& b) { Set32(b, 40, 'A'); }},
        {"a surrogate code point", [](auto& b) { Set32(b, 40, 0xD800); }},
        {"a code point past U+10FFFF", [](auto& b) { Set32(b, 40, 0x110000); }},
        {"a glyph past the atlas's right edge", [](auto& b) { Set16(b, 44, 5); }},
        {"a glyph past the atlas's bottom edge", [](auto& b) { Set16(b, 50, 5); }},
    };
    for (const Case& c : cases) {
        // Encoded anew for each case, so a case carries its own flaw and no earlier one.
        std::vector<uint8_t> bytes = assets::EncodeSdfFont(TwoGlyphs());
        c.spoil(bytes);
        std::string error;
        EXPECT_FALSE(assets::DecodeSdfFont(bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

} // namespace
