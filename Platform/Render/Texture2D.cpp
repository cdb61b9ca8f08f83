/*
 * Stores a texture's pixels as two byte vectors in the same format: pixels, which the get and set
 * methods work on, and uploaded, which SampleTexel reads. Setters, raw loads and ReadPixels change
 * only pixels, and Apply copies them across. Reset sizes both vectors together with the width,
 * height and format, so offsets computed from those fields fit either one. Once Apply has dropped
 * the CPU copy, Reinitialize or LoadImage brings it back.
 */
#include "Platform/Render/Texture2D.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/RenderTexts.h"
#include "Platform/Render/RenderTexture.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace render {

namespace {

// Counts the levels from full size down to 1 x 1 as the bit width of the longer side: 256 x 64
// gives 9, and 5 x 3 gives 3 (sides 5, 2, 1).
int MipmapCountFor(int width, int height, bool mipChain) {
    if (!mipChain || width <= 0 || height <= 0) {
        return 1;
    }
    return std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

void LogError(std::string message) {
    engine::LogSink::Write(engine::LogType::Error, message);
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(0, 0), format(format) {
    // The size is checked before Reset, where a negative side would turn into a huge unsigned byte
    // count.
    if (!IsAcceptableImageSize(width, height)) {
        LogError(fmt::format(texts::InvalidSize, width, height));
        Reset(0, 0, format, false);
        return;
    }
    Reset(width, height, format, mipChain);
}

// Leaves readable as it was, so a caller that may start from a dropped CPU copy has to set it to
// true afterwards.
void Texture2D::Reset(int newWidth, int newHeight, TextureFormat newFormat, bool mipChain) {
    width = newWidth;
    height = newHeight;
    format = newFormat;
    mipmapCount = MipmapCountFor(newWidth, newHeight, mipChain);
    // The cast on the first factor makes the whole product size_t instead of int. A 4 x 2 RGB24
    // texture takes 4 * 2 * 3 = 24 bytes.
    pixels.assign(static_cast<size_t>(newWidth) * newHeight * BytesPerPixel(newFormat), 0);
    uploaded = pixels;
}

bool Texture2D::CheckReadable() const {
    if (!readable) {
        LogError(fmt::format(texts::NotReadable, GetName()));
    }
    return readable;
}

// Rows follow each other without padding: in an RGBA32 texture 4 wide, texel (1, 2) starts at (2 *
// 4 + 1) * 4 = 36. Nothing is range-checked here, so callers clamp or reject coordinates first.
size_t Texture2D::TexelOffset(int x, int y) const {
    return (static_cast<size_t>(y) * width + x) * BytesPerPixel(format);
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    // The empty test also protects the clamps below: for a 0 x 0 texture the upper bound would be
    // -1, below the lower one, which std::clamp does not allow.
    if (!CheckReadable() || pixels.empty()) {
        return {};
    }
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return DecodeTexel(format, pixels.data() + TexelOffset(x, y));
}

std::vector<glm::vec4> Texture2D::GetPixels() const {
    if (!CheckReadable()) {
        return {};
    }
    std::vector<glm::vec4> colors;
    colors.reserve(static_cast<size_t>(width) * height);
    const size_t step = BytesPerPixel(format);
    for (size_t offset = 0; offset < pixels.size(); offset += step) {
        colors.push_back(DecodeTexel(format, pixels.data() + offset));
    }
    return colors;
}

// Goes through the float colours of GetPixels, so float and half texels are reduced to 8 bits per
// channel. An unreadable texture gives an empty list, with the error logged there.
std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> colors;
    for (const glm::vec4& color : GetPixels()) {
        colors.push_back(ToColor32(color));
    }
    return colors;
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) {
    if (!CheckReadable() || x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    EncodeTexel(format, color, pixels.data() + TexelOffset(x, y));
}

// SetPixels and SetPixels32 write as many texels as the list holds, so this check must come first
// to keep them inside pixels.
bool Texture2D::CheckPixelCount(size_t count) const {
    if (!CheckReadable()) {
        return false;
    }
    const size_t expected = static_cast<size_t>(width) * height;
    if (count != expected) {
        LogError(fmt::format(texts::PixelCountMismatch, GetName(), count, expected));
        return false;
    }
    return true;
}

void Texture2D::SetPixels(std::span<const glm::vec4> colors) {
    if (!CheckPixelCount(colors.size())) {
        return;
    }
    const size_t count = colors.size();
    const size_t step = BytesPerPixel(format);
    for (size_t i = 0; i < count; ++i) {
        EncodeTexel(format, colors[i], pixels.data() + i * step);
    }
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (!CheckPixelCount(colors.size())) {
        return;
    }
    EncodeTexels32(format, colors, pixels.data());
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    (void)updateMipmaps; // the headless copy keeps no lower mip levels
    if (!CheckReadable()) {
        return;
    }
    // The copy has to happen before the CPU bytes are released below; uploaded keeps them, so
    // draws go on working.
    uploaded.assign(pixels.begin(), pixels.end());
    if (makeNoLongerReadable) {
        readable = false;
        pixels.clear();
        // clear alone keeps the capacity; this asks the vector to give the memory back.
        pixels.shrink_to_fit();
    }
}

bool Texture2D::Reinitialize(int newWidth, int newHeight, TextureFormat newFormat, bool mipChain) {
    if (!IsAcceptableImageSize(newWidth, newHeight)) {
        LogError(fmt::format(texts::InvalidSize, newWidth, newHeight));
        return false;
    }
    Reset(newWidth, newHeight, newFormat, mipChain);
    readable = true;
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data, bool markNonReadable) {
    std::optional<DecodedImage> image = DecodeImage(data);
    if (!image) {
        return false;
    }
    const TextureFormat decodedFormat = image->channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    // mipmapCount is read before Reset overwrites it, so a texture with several levels gets a
    // count for the new size: 9 levels at 256 x 256 become 7 after loading a 64 x 32 picture.
    Reset(image->width, image->height, decodedFormat, mipmapCount > 1);
    // Replaces the zero bytes from Reset; the format chosen above has to match the decoder's
    // channel count.
    pixels = std::move(image->pixels);
    // Must precede Apply, which returns early on an unreadable texture and would leave uploaded
    // zero-filled.
    readable = true;
    Apply(true, markNonReadable);
    return true;
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    if (!CheckReadable()) {
        return false;
    }
    // The length is in bytes, not texels: a 4 x 4 RG16 texture needs 32.
    if (data.size() != pixels.size()) {
        LogError(fmt::format(texts::RawDataLengthMismatch, GetName(), data.size(), pixels.size()));
        return false;
    }
    pixels.assign(data.begin(), data.end());
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (!CheckReadable()) {
        return {};
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    // RGB24 and RGBA32 bytes are already in the channel order the image needs and are copied
    // whole. Other formats are expanded to four channels, so an R8 texel of 255 becomes 255, 0, 0,
    // 255.
    image.channels = format == TextureFormat::RGB24 ? 3 : 4;
    if (format == TextureFormat::RGB24 || format == TextureFormat::RGBA32) {
        image.pixels = pixels;
    } else {
        image.pixels.reserve(static_cast<size_t>(width) * height * 4);
        for (Color32 color : GetPixels32()) {
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    std::vector<std::uint8_t> encoded = EncodePng(image);
    if (encoded.empty()) {
        LogError(fmt::format(texts::EncodeFailed, GetName()));
    }
    return encoded;
}

void Texture2D::ReadPixels(RectInt source, int destX, int destY, bool recalculateMipMaps) {
    (void)recalculateMipMaps;
    if (!CheckReadable()) {
        return;
    }
    const RenderTexture* active = RenderTexture::GetActive();
    if (active == nullptr) {
        LogError(fmt::format(texts::NoActiveRenderTexture, GetName()));
        return;
    }
    // Bounds are tested per texel, so a rectangle that is partly outside keeps its overlap: with
    // destX 6 in a texture 8 wide, columns 0 and 1 land at 6 and 7 and the rest are skipped. A
    // zero or negative size copies nothing.
    for (int row = 0; row < source.height; ++row) {
        const int sy = source.y + row;
        const int dy = destY + row;
        if (sy < 0 || sy >= active->GetHeight() || dy < 0 || dy >= height) {
            continue;
        }
        for (int column = 0; column < source.width; ++column) {
            const int sx = source.x + column;
            const int dx = destX + column;
            if (sx < 0 || sx >= active->GetWidth() || dx < 0 || dx >= width) {
                continue;
            }
            EncodeTexel(format, active->SampleTexel(sx, sy), pixels.data() + TexelOffset(dx, dy));
        }
    }
}

// The size drops to 0 along with the buffers, so later calls meet a consistent empty texture:
// SetPixel rejects every coordinate and SampleTexel returns zeros.
void Texture2D::DestroyNow() {
    Texture::DestroyNow();
    width = 0;
    height = 0;
    pixels.clear();
    pixels.shrink_to_fit();
    uploaded.clear();
    uploaded.shrink_to_fit();
}

// Does not ask for readability, because uploaded outlives the CPU copy.
glm::vec4 Texture2D::SampleTexel(int x, int y) const {
    if (uploaded.empty()) {
        return {};
    }
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return DecodeTexel(format, uploaded.data() + TexelOffset(x, y));
}

} // namespace render
