/*
 * Converts texels between colours and the byte layouts of the texture formats. EncodeTexel writes
 * the two floating-point formats itself and hands the 8-bit ones to EncodeTexel32, which in turn
 * hands floating-point formats back. BytesPerPixel is the stride for stepping through packed
 * texels, so it has to agree with the number of bytes the encoders and DecodeTexel touch. A
 * separate set records which formats count as unsupported; the conversions do not consult it.
 */
#include "Platform/Render/TextureFormat.h"

#include "Platform/Render/Color32.h"

#include <glm/gtc/packing.hpp>

#include <cstring>
#include <set>

namespace render {

std::size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
        return 1;
    case TextureFormat::RG16:
        return 2;
    case TextureFormat::RGB24:
        return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
        return 4;
    case TextureFormat::RGBAHalf:
        return 8;
    case TextureFormat::RGBAFloat:
        return 16;
    }
    // Reached only by a value outside the enum, which a cast can produce.
    return 4;
}

void EncodeTexel(TextureFormat format, glm::vec4 color, std::uint8_t* texel) {
    if (format == TextureFormat::RGBAFloat) {
        const float channels[4] = {color.r, color.g, color.b, color.a};
        // memcpy is used because a byte pointer need not be aligned for float. Values are stored
        // unclamped, so 2.5 reads back as 2.5.
        std::memcpy(texel, channels, sizeof(channels));
        return;
    }
    if (format == TextureFormat::RGBAHalf) {
        // Half floats also keep values above 1, but with less precision than the 32-bit format.
        const std::uint16_t channels[4] = {glm::packHalf1x16(color.r), glm::packHalf1x16(color.g),
                                           glm::packHalf1x16(color.b), glm::packHalf1x16(color.a)};
        std::memcpy(texel, channels, sizeof(channels));
        return;
    }
    EncodeTexel32(format, ToColor32(color), texel);
}

void EncodeTexel32(TextureFormat format, Color32 c, std::uint8_t* texel) {
    switch (format) {
    case TextureFormat::Alpha8:
        texel[0] = c.a;
        break;
    case TextureFormat::R8:
        texel[0] = c.r;
        break;
    case TextureFormat::RG16:
        texel[0] = c.r;
        texel[1] = c.g;
        break;
    case TextureFormat::RGB24:
        texel[0] = c.r;
        texel[1] = c.g;
        texel[2] = c.b;
        break;
    case TextureFormat::RGBA32:
        texel[0] = c.r;
        texel[1] = c.g;
        texel[2] = c.b;
        texel[3] = c.a;
        break;
    case TextureFormat::ARGB32:
        // Alpha comes first here: r, g, b, a of 10, 20, 30, 40 is stored as 40, 10, 20, 30.
        // DecodeTexel undoes the same shift.
        texel[0] = c.a;
        texel[1] = c.r;
        texel[2] = c.g;
        texel[3] = c.b;
        break;
    case TextureFormat::RGBAFloat:
    case TextureFormat::RGBAHalf:
        // This does not loop: EncodeTexel returns from its own branch for both of these formats
        // before it would call back here.
        EncodeTexel(format, ToColor(c), texel);
        break;
    }
}

// The caller provides room for colors.size() * BytesPerPixel(format) bytes; nothing here checks
// it.
void EncodeTexels32(TextureFormat format, std::span<const Color32> colors, std::uint8_t* texels) {
    // One loop per layout keeps the format switch out of the per-texel work.
    const size_t count = colors.size();
    switch (format) {
    case TextureFormat::RGBA32:
        // Relies on Color32 being exactly four bytes in r, g, b, a order, the same as the RGBA32
        // layout. Changing that struct would break this copy.
        std::memcpy(texels, colors.data(), count * sizeof(Color32));
        return;
    case TextureFormat::RG16:
        for (size_t i = 0; i < count; ++i) {
            texels[2 * i] = colors[i].r;
            texels[2 * i + 1] = colors[i].g;
        }
        return;
    case TextureFormat::R8:
        for (size_t i = 0; i < count; ++i)
            texels[i] = colors[i].r;
        return;
    default: {
        // Covers the remaining formats one texel at a time; in RGB24, for instance, colour 2
        // starts at byte 6.
        const size_t step = BytesPerPixel(format);
        for (size_t i = 0; i < count; ++i)
            EncodeTexel32(format, colors[i], texels + i * step);
        return;
    }
    }
}

glm::vec4 DecodeTexel(TextureFormat format, const std::uint8_t* texel) {
    // Maps a byte to the range 0 to 1: 51 becomes 0.2 and 255 becomes 1.
    constexpr float scale = 1.0f / 255.0f;
    switch (format) {
    case TextureFormat::Alpha8:
        return {1.0f, 1.0f, 1.0f, texel[0] * scale};
    case TextureFormat::R8:
        return {texel[0] * scale, 0.0f, 0.0f, 1.0f};
    case TextureFormat::RG16:
        return {texel[0] * scale, texel[1] * scale, 0.0f, 1.0f};
    case TextureFormat::RGB24:
        return {texel[0] * scale, texel[1] * scale, texel[2] * scale, 1.0f};
    case TextureFormat::RGBA32:
        return ToColor({texel[0], texel[1], texel[2], texel[3]});
    case TextureFormat::ARGB32:
        return ToColor({texel[1], texel[2], texel[3], texel[0]});
    case TextureFormat::RGBAFloat: {
        float channels[4];
        std::memcpy(channels, texel, sizeof(channels));
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    case TextureFormat::RGBAHalf: {
        std::uint16_t channels[4];
        std::memcpy(channels, texel, sizeof(channels));
        return {glm::unpackHalf1x16(channels[0]), glm::unpackHalf1x16(channels[1]),
                glm::unpackHalf1x16(channels[2]), glm::unpackHalf1x16(channels[3])};
    }
    }
    return {};
}

namespace {
// Holding the unsupported formats instead of the supported ones makes the initial empty set mean
// that every format is supported. No lock guards it, so a change must not overlap with other
// calls.
std::set<TextureFormat>& UnsupportedFormats() {
    static std::set<TextureFormat> formats;
    return formats;
}
} // namespace

bool SupportsTextureFormat(TextureFormat format) {
    return !UnsupportedFormats().contains(format);
}

// Repeating a call with the same value has no further effect, since both erase and insert tolerate
// that.
void SetTextureFormatSupported(TextureFormat format, bool supported) {
    if (supported) {
        UnsupportedFormats().erase(format);
    } else {
        UnsupportedFormats().insert(format);
    }
}

} // namespace render
