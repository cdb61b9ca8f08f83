#pragma once

#include "Platform/Render/Color32.h"
#include "Platform/Render/RectInt.h"
#include "Platform/Render/Texture.h"
#include "Platform/Render/TextureFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace render {

// A texture with a CPU copy of its pixels and an uploaded copy that draws sample. Pixel (0, 0) is the
// bottom-left corner; pixel lists run left to right, rows from the bottom up. Changes to the CPU copy
// reach draws only through Apply. A texture that is not readable has dropped its CPU copy: reading or
// writing pixels logs an error and does nothing.
class Texture2D : public Texture {
public:
    // A size below 1 or above MaxImageSide logs an error and gives an empty (0 x 0) texture.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat GetFormat() const { return format; }
    int GetMipmapCount() const { return mipmapCount; }
    bool IsReadable() const { return readable; }

    // Coordinates outside the texture are clamped to its edge.
    glm::vec4 GetPixel(int x, int y) const;
    std::vector<glm::vec4> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // A pixel outside the texture is ignored.
    void SetPixel(int x, int y, glm::vec4 color);
    // The list must hold exactly width x height colours.
    void SetPixels(std::span<const glm::vec4> colors);
    // RGBA bytes, converted to the texture's format as they are written: channels it lacks are dropped.
    void SetPixels32(std::span<const Color32> colors);

    // Uploads the CPU copy; makeNoLongerReadable then drops it for good.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // New size and format; the pixels become transparent black. False (nothing changed) for a bad size.
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    // Decodes PNG (to RGBA32) or JPEG (to RGB24) bytes, resizes the texture to the picture and uploads
    // it. False, with the texture unchanged, when the bytes are not a picture it can decode.
    bool LoadImage(std::span<const std::uint8_t> data, bool markNonReadable = false);

    // Replaces the CPU copy with bytes in the texture's format and layout (no lower mip levels).
    // False, with an error logged and nothing changed, unless the length is exactly
    // width x height x the format's bytes per pixel. Call Apply to upload them.
    bool LoadRawTextureData(std::span<const std::uint8_t> data);

    // PNG bytes of the CPU copy; empty (and an error logged) when it cannot be encoded.
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Copies the source rectangle of the active render texture into the CPU copy at (destX, destY).
    // Parts outside either texture are skipped. Call Apply to upload the result.
    void ReadPixels(RectInt source, int destX, int destY, bool recalculateMipMaps = true);

    glm::vec4 SampleTexel(int x, int y) const override;

protected:
    // Frees both pixel copies; the owner may keep the object until it lets go of it.
    void DestroyNow() override;

private:
    bool CheckReadable() const;
    // Readable, and the count is width x height; logs why not.
    bool CheckPixelCount(size_t count) const;
    size_t TexelOffset(int x, int y) const;
    void Reset(int newWidth, int newHeight, TextureFormat newFormat, bool mipChain);

    TextureFormat format;
    int mipmapCount = 1;
    bool readable = true;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> uploaded;
};

} // namespace render
