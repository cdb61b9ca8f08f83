/*
 * Picks a decoder by testing the leading bytes for PNG first and then JPEG, and holds the size
 * limit that decoding checks before allocating pixels.
 */
#include "Platform/Render/ImageCodec.h"

namespace render {

bool IsAcceptableImageSize(std::int64_t width, std::int64_t height) {
    // The side limits are tested first, so the 64-bit product cannot overflow.
    return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide &&
           width * height <= MaxImagePixels;
}

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes) {
    if (IsPng(bytes)) {
        return DecodePng(bytes);
    }
    if (IsJpeg(bytes)) {
        return DecodeJpeg(bytes);
    }
    return std::nullopt;
}

} // namespace render
