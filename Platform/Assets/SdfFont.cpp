/*
 * Converts SDF fonts between memory and one packed byte layout: a header, a table of fixed-length
 * glyph entries, then the raw atlas pixels. Decoding goes from cheap to detailed checks: magic and
 * version, then the sizes, then the exact total length, and finally each glyph, so every read
 * stays inside the buffer. The first failure sets the error text and returns nothing. The
 * ascending glyph order enforced here is what the asset's binary search for a character depends
 * on.
 */
#include "Platform/Assets/SdfFont.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/LittleEndian.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace assets {
namespace {

// Surrogates, 0xD800 to 0xDFFF, lie within the Unicode range but are not characters.
bool IsCharacter(uint32_t codePoint) {
    return codePoint <= sdf::kMaxCodePoint && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

} // namespace

std::vector<uint8_t> EncodeSdfFont(const SdfFontData& font) {
    std::vector<uint8_t> out(texts::SdfFontMagic.begin(), texts::SdfFontMagic.end());
    Put32(out, sdf::kFormatVersion);
    Put16(out, font.atlasWidth);
    Put16(out, font.atlasHeight);
    Put16(out, font.spread);
    Put16(out, font.lineHeight);
    Put32(out, static_cast<uint32_t>(font.glyphs.size()));
    for (const SdfGlyph& glyph : font.glyphs) {
        Put32(out, glyph.codePoint);
        // The trailing zero pads the entry: 4 bytes of code point plus six 2-byte values make the
        // 16 of kGlyphLength.
        for (uint16_t value : {glyph.x, glyph.y, glyph.width, glyph.height, glyph.advance, uint16_t{0}})
            Put16(out, value);
    }
    out.insert(out.end(), font.atlas.begin(), font.atlas.end());
    return out;
}

std::optional<SdfFontData> DecodeSdfFont(std::span<const uint8_t> bytes, std::string& error) {
    const size_t magic = texts::SdfFontMagic.size();
    // The length test comes first, so the comparison and the version read never run past a short
    // input.
    if (bytes.size() < sdf::kHeaderLength ||
        std::memcmp(bytes.data(), texts::SdfFontMagic.data(), magic) != 0 ||
        Get32(bytes.data() + magic) != sdf::kFormatVersion) {
        error = texts::ErrSdfHeader;
        return std::nullopt;
    }
    const uint8_t* header = bytes.data() + magic + 4;
    SdfFontData font;
    font.atlasWidth = Get16(header);
    font.atlasHeight = Get16(header + 2);
    font.spread = Get16(header + 4);
    font.lineHeight = Get16(header + 6);
    const uint32_t count = Get32(header + 8);
    const auto inRange = [](uint32_t value, uint32_t max) { return value >= 1 && value <= max; };
    if (!inRange(font.atlasWidth, sdf::kMaxAtlasSide) || !inRange(font.atlasHeight, sdf::kMaxAtlasSide) ||
        !inRange(font.spread, sdf::kMaxSpread) || !inRange(count, sdf::kMaxGlyphs)) {
        error = fmt::format(fmt::runtime(texts::ErrSdfSize), font.atlasWidth, font.atlasHeight, font.spread,
                            count);
        return std::nullopt;
    }
    const uint64_t atlasLength = uint64_t{font.atlasWidth} * font.atlasHeight;
    // The sum is 64-bit and must match exactly, so trailing bytes are refused too. Two glyphs and
    // an 8 by 4 atlas need 24 + 32 + 32 = 88 bytes.
    const uint64_t expected = sdf::kHeaderLength + uint64_t{count} * sdf::kGlyphLength + atlasLength;
    if (bytes.size() != expected) {
        error = fmt::format(fmt::runtime(texts::ErrSdfLength), bytes.size(), expected);
        return std::nullopt;
    }
    font.glyphs.reserve(count);
    const uint8_t* entry = bytes.data() + sdf::kHeaderLength;
    for (uint32_t i = 0; i < count; ++i, entry += sdf::kGlyphLength) {
        SdfGlyph glyph{Get32(entry),     Get16(entry + 4),  Get16(entry + 6),
                       Get16(entry + 8), Get16(entry + 10), Get16(entry + 12)};
        // Strictly ascending order also rules out duplicates.
        const bool ordered = font.glyphs.empty() || font.glyphs.back().codePoint < glyph.codePoint;
        // The 16-bit sums are computed as int and cannot wrap. In a 256-wide atlas, x 250 with
        // width 6 fits, and width 7 does not.
        if (!ordered || !IsCharacter(glyph.codePoint) || glyph.x + glyph.width > font.atlasWidth ||
            glyph.y + glyph.height > font.atlasHeight) {
            error = fmt::format(fmt::runtime(texts::ErrSdfGlyph), i, glyph.codePoint);
            return std::nullopt;
        }
        font.glyphs.push_back(glyph);
    }
    // The loop has left entry just past the last glyph, where the atlas starts.
    font.atlas.assign(entry, entry + atlasLength);
    return font;
}

const SdfGlyph* SdfFontAsset::FindGlyph(uint32_t codePoint) const {
    const auto& glyphs = data.glyphs;
    auto found =
        std::lower_bound(glyphs.begin(), glyphs.end(), codePoint,
                         [](const SdfGlyph& glyph, uint32_t value) { return glyph.codePoint < value; });
    // The search stops at the first code point not below the wanted one. With glyphs 65 and 67, a
    // lookup of 66 lands on 67, hence the equality test. The pointer refers into this asset's own
    // glyph list.
    return found != glyphs.end() && found->codePoint == codePoint ? &*found : nullptr;
}

std::shared_ptr<SdfFontAsset> MakeSdfFont(const std::string& name, std::span<const uint8_t> bytes,
                                          std::string& error) {
    auto data = DecodeSdfFont(bytes, error);
    if (!data)
        return nullptr;
    return std::make_shared<SdfFontAsset>(name, std::move(*data));
}

} // namespace assets
