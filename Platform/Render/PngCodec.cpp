/*
 * Converts between PNG bytes and 8-bit pixels through libpng's simplified interface. Pixels are
 * held bottom row first while PNG stores the top row first, so both directions pass a negative row
 * stride. Failures give no image or an empty byte list.
 */
#include "Platform/Render/ImageCodec.h"

#include <png.h>

#include <cstring>

namespace render {

namespace {

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

} // namespace

// The length is tested first so that memcmp never reads past a short input.
bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof(PngSignature) &&
           std::memcmp(bytes.data(), PngSignature, sizeof(PngSignature)) == 0;
}

// The simplified libpng interface reports errors through its return values, so no longjmp crosses
// this code.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    // libpng refuses a png_image whose version is not set, and expects the rest zeroed.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return std::nullopt;
    }
    // The header alone gives the size, so an unacceptable one is refused before any pixel memory
    // is allocated.
    if (!IsAcceptableImageSize(image.width, image.height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds to four channels. A 2 x 3 image then has a
    // stride of 8 and 24 bytes, with its top row at offset 16.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.channels = 4;
    decoded.pixels.resize(PNG_IMAGE_SIZE(image));
    const png_int_32 stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // A negative stride stores the file's first (top) row last, giving bottom-up rows.
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), -stride, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

std::vector<std::uint8_t> EncodePng(const DecodedImage& image) {
    // The exact pixel count is required because libpng reads the buffer by width, height and
    // stride without knowing its length.
    if (!IsAcceptableImageSize(image.width, image.height) || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * image.channels) {
        return {};
    }
    png_image info;
    std::memset(&info, 0, sizeof(info));
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    info.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const png_int_32 stride = -static_cast<png_int_32>(image.width * image.channels);
    png_alloc_size_t size = 0;
    // This is a macro that takes the address of info and size itself; it runs the encoder without
    // output to learn the byte count.
    if (!png_image_write_get_memory_size(info, size, 0, image.pixels.data(), stride, nullptr)) {
        png_image_free(&info);
        return {};
    }
    std::vector<std::uint8_t> encoded(size);
    if (!png_image_write_to_memory(&info, encoded.data(), &size, 0, image.pixels.data(), stride, nullptr)) {
        png_image_free(&info);
        return {};
    }
    encoded.resize(size);
    return encoded;
}

} // namespace render
