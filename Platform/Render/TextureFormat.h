#pragma once

#include "Platform/Render/Color32.h"

#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <span>

namespace render {

enum class TextureFormat {
    Alpha8,    // alpha only; reads back as (1, 1, 1, a)
    R8,        // red only; reads back as (r, 0, 0, 1)
    RGB24,     // reads back with alpha 1
    RGBA32,    // bytes r, g, b, a
    ARGB32,    // bytes a, r, g, b
    RGBAFloat, // four 32-bit floats
    RG16,      // red and green, 8 bits each; reads back as (r, g, 0, 1)
    RGBAHalf,  // four 16-bit floats
};

std::size_t BytesPerPixel(TextureFormat format);

// One texel in the format's memory layout; 8-bit channels are clamped and rounded.
void EncodeTexel(TextureFormat format, glm::vec4 color, std::uint8_t* texel);
// The same from 8-bit channels, without a round trip through floats; channels the format lacks are dropped.
void EncodeTexel32(TextureFormat format, Color32 color, std::uint8_t* texel);
// A run of texels, one per colour, packed in the format's layout.
void EncodeTexels32(TextureFormat format, std::span<const Color32> colors, std::uint8_t* texels);
glm::vec4 DecodeTexel(TextureFormat format, const std::uint8_t* texel);

// Whether the device can sample the format; every format until a test or start-up says otherwise.
bool SupportsTextureFormat(TextureFormat format);
void SetTextureFormatSupported(TextureFormat format, bool supported);

} // namespace render
