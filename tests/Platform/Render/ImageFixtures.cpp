/*
 * Encodes small pictures in memory for the decoder tests. Two functions hand whole pixel arrays to
 * libpng and libjpeg; the third assembles PNG chunks by hand, because a library writer would not
 * produce a file that claims a size and carries no pixels.
 */
#include "ImageFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace fixtures {

std::vector<std::uint8_t> PngRgba(int width, int height, const std::vector<std::uint8_t>& topDownRgba) {
    png_image image;
    // libpng's simplified API requires the structure to be zeroed before the version is set.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output buffer this call just reports the size needed. The row stride of 0 means
    // tightly packed rows, so the input must hold width * height * 4 bytes.
    png_image_write_to_memory(&image, nullptr, &size, 0, topDownRgba.data(), 0, nullptr);
    std::vector<std::uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, topDownRgba.data(), 0, nullptr);
    // The second call stores the number of bytes really written, which can be below the reserved
    // size.
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> JpegRgb(int width, int height, const std::vector<std::uint8_t>& topDownRgb,
                                  int quality) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before the compressor is created, since creation can
    // already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and leaves freeing it to
    // the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are derived from the input colour space, so that has to be set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Writing a line advances next_scanline. At width 16, row 2 starts at byte 2 * 16 * 3 =
        // 96.
        JSAMPROW row = const_cast<JSAMPROW>(topDownRgb.data() + info.next_scanline * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer address and size are final only after the compressor has finished.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Most significant byte first, as PNG demands: 3 becomes 0, 0, 0, 3.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so those two are joined first.
    // The length written above counts the data alone.
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

} // namespace

std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, default compression, filter, no interlace
    // The chunk has a correct checksum, so a decoder gets as far as judging the claimed size.
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace fixtures
