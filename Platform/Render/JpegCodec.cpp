#include "Platform/Render/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace render {

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return: it jumps back to the
// decoder. Everything the decoder changes after setjmp lives in this heap block, so its values stay
// defined after the jump, and no C++ object with a destructor is created between setjmp and longjmp.
struct JpegDecodeState {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf failure;
    bool created = false;
    bool truncated = false;
    DecodedImage image;
};

[[noreturn]] void OnFatalError(j_common_ptr info) {
    auto* state = static_cast<JpegDecodeState*>(info->client_data);
    std::longjmp(state->failure, 1);
}

// Warnings are not printed. A file that ends early would decode with its missing part filled in
// grey; that counts as a failure.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        static_cast<JpegDecodeState*>(info->client_data)->truncated = true;
    }
}

void OnOutputMessage(j_common_ptr) {}

void ReadRows(JpegDecodeState& state) {
    jpeg_decompress_struct& info = state.info;
    const size_t stride = static_cast<size_t>(state.image.width) * 3;
    while (info.output_scanline < info.output_height) {
        // The file's first row is the top of the picture: it goes last.
        const size_t row = info.output_height - 1 - info.output_scanline;
        JSAMPROW target = state.image.pixels.data() + row * stride;
        jpeg_read_scanlines(&info, &target, 1);
    }
}

} // namespace

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    auto state = std::make_unique<JpegDecodeState>();
    state->info.err = jpeg_std_error(&state->errors);
    state->errors.error_exit = OnFatalError;
    state->errors.emit_message = OnMessage;
    state->errors.output_message = OnOutputMessage;
    state->info.client_data = state.get();
    if (setjmp(state->failure) != 0) {
        if (state->created) {
            jpeg_destroy_decompress(&state->info);
        }
        return std::nullopt;
    }
    jpeg_create_decompress(&state->info);
    state->created = true;
    jpeg_mem_src(&state->info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&state->info, TRUE);
    if (!IsAcceptableImageSize(state->info.image_width, state->info.image_height)) {
        jpeg_destroy_decompress(&state->info);
        return std::nullopt;
    }
    state->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&state->info);
    state->image.width = static_cast<int>(state->info.output_width);
    state->image.height = static_cast<int>(state->info.output_height);
    state->image.channels = 3;
    state->image.pixels.resize(static_cast<size_t>(state->image.width) * state->image.height * 3);
    ReadRows(*state);
    jpeg_finish_decompress(&state->info);
    jpeg_destroy_decompress(&state->info);
    if (state->truncated) {
        return std::nullopt;
    }
    return std::move(state->image);
}

} // namespace render
