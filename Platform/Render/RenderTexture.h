#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/Texture.h"

#include <vector>

namespace render {

enum class RenderTextureFormat {
    Default, // the platform's usual 8-bit RGBA
    ARGB32,
    ARGBHalf,
    ARGBFloat,
    RGB111110Float, // packed float colour: red 11, green 11, blue 10 bits, no alpha
    R8,
    DefaultHDR, // the platform's usual high-dynamic-range format (half floats here)
};

enum class RenderTextureReadWrite { Default, Linear, sRGB };

// Everything a render texture is made from; temporaries are pooled by equal descriptors.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int depthBufferBits = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
    int msaaSamples = 1;
    FilterMode filterMode = FilterMode::Bilinear;
    bool useMipMap = false;
    bool autoGenerateMips = true;

    bool operator==(const RenderTextureDescriptor&) const = default;
};

// A draw target. A size below 1 or above MaxImageSide logs an error and gives an empty (0 x 0) target.
// Its contents are kept per pixel as the format stores them (8-bit formats are
// rounded to 256 steps; formats without alpha read back alpha 1).
class RenderTexture : public Texture {
public:
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    RenderTexture(int width, int height, int depthBufferBits,
                  RenderTextureFormat format = RenderTextureFormat::Default,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);

    const RenderTextureDescriptor& GetDescriptor() const { return descriptor; }
    int GetDepth() const { return descriptor.depthBufferBits; }
    RenderTextureFormat GetFormat() const { return descriptor.colorFormat; }
    int GetAntiAliasing() const { return descriptor.msaaSamples; }
    bool UseMipMap() const { return descriptor.useMipMap; }
    bool IsTemporary() const { return temporary; }

    void Clear(glm::vec4 color);
    void WriteTexel(int x, int y, glm::vec4 color);
    glm::vec4 SampleTexel(int x, int y) const override;

    // The target that ReadPixels reads from and draws go to; none when it was destroyed.
    static RenderTexture* GetActive();
    static void SetActive(RenderTexture* target);

    // A pooled texture matching the descriptor: a released one when there is one, else a new one.
    // Its contents are whatever was last drawn into it.
    static RenderTexture* GetTemporary(const RenderTextureDescriptor& descriptor);
    static RenderTexture* GetTemporary(int width, int height, int depthBufferBits = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default,
                                       RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                                       int antiAliasing = 1);
    // Hands a temporary back to the pool, which keeps at most MaxFreeTemporaries released ones (the
    // longest unused go first). Anything else, or a second release, logs an error.
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries alive in the pool, checked out or not.
    static size_t TemporaryCount();
    // Temporaries taken and not yet released: a count that grows from frame to frame is a leak.
    static size_t CheckedOutTemporaryCount();

    static constexpr size_t MaxFreeTemporaries = 8;

protected:
    // Frees the contents; the owner may keep the object until it lets go of it.
    void DestroyNow() override;

private:
    friend class RenderTexturePool;

    glm::vec4 Store(glm::vec4 color) const;
    void TakeTexels();

    RenderTextureDescriptor descriptor;
    bool temporary = false;
    std::vector<glm::vec4> texels;
};

} // namespace render
