#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace render {

// Decoded 8-bit pixels, rows from the bottom of the picture up (the texture row order).
struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0; // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> pixels;
};

// Images larger than this are refused before any pixel memory is taken, whatever their header claims.
inline constexpr int MaxImageSide = 16384;
inline constexpr std::int64_t MaxImagePixels = std::int64_t{1} << 26;

bool IsPng(std::span<const std::uint8_t> bytes);
bool IsJpeg(std::span<const std::uint8_t> bytes);

// PNG decodes to RGBA, JPEG to RGB. None for anything else, a damaged file or an oversized image.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes);

// Empty on failure.
std::vector<std::uint8_t> EncodePng(const DecodedImage& image);

bool IsAcceptableImageSize(std::int64_t width, std::int64_t height);

} // namespace render
