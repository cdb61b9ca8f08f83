/*
 * Implements a draw target whose pixels sit in a vector, one vec4 per texel, row after row. Writes
 * and clears pass the colour through Store, which turns it into what the format keeps, so
 * SampleTexel can return the stored value as it is. The active target is one shared reference, set
 * by SetActive and read by GetActive. Temporaries are owned by RenderTexturePool; the static calls
 * here only pass requests on to it.
 */
#include "Platform/Render/RenderTexture.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Render/Color32.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/RenderTexts.h"
#include "Platform/Render/RenderTexturePool.h"

#include <fmt/format.h>

#include <algorithm>

namespace render {

namespace {

// A function-local static is built on the first call, so the initialisation order between source
// files does not matter.
engine::Ref<RenderTexture>& ActiveTarget() {
    static engine::Ref<RenderTexture> active;
    return active;
}

} // namespace

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(0, 0), descriptor(descriptor) {
    // The base starts at 0 x 0 and only an accepted size replaces that. The descriptor keeps the
    // size asked for, so the two can differ.
    if (IsAcceptableImageSize(descriptor.width, descriptor.height)) {
        width = descriptor.width;
        height = descriptor.height;
    } else {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(texts::InvalidSize, descriptor.width, descriptor.height));
    }
    filterMode = descriptor.filterMode;
}

RenderTexture::RenderTexture(int width, int height, int depthBufferBits, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : RenderTexture(RenderTextureDescriptor{.width = width,
                                            .height = height,
                                            .depthBufferBits = depthBufferBits,
                                            .colorFormat = format,
                                            .readWrite = readWrite}) {}

glm::vec4 RenderTexture::Store(glm::vec4 color) const {
    switch (descriptor.colorFormat) {
    case RenderTextureFormat::Default:
    case RenderTextureFormat::ARGB32:
        return ToColor(ToColor32(color));
    case RenderTextureFormat::R8:
        return {ToColor(ToColor32(color)).r, 0.0f, 0.0f, 1.0f};
    case RenderTextureFormat::RGB111110Float:
        // Negative values are cut and alpha is fixed, but nothing is capped at 1: (-0.5, 2, 0.25,
        // 0.3) is stored as (0, 2, 0.25, 1).
        return {std::max(color.r, 0.0f), std::max(color.g, 0.0f), std::max(color.b, 0.0f), 1.0f};
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::DefaultHDR:
    case RenderTextureFormat::ARGBFloat:
        return color;
    }
    return color;
}

// Texels are taken on the first write: targets that only take part in recorded blits (screen-sized
// ones) cost no pixel memory.
void RenderTexture::TakeTexels() {
    if (texels.empty())
        texels.assign(static_cast<size_t>(width) * height, glm::vec4(0.0f));
}

void RenderTexture::Clear(glm::vec4 color) {
    TakeTexels();
    std::fill(texels.begin(), texels.end(), Store(color));
}

void RenderTexture::WriteTexel(int x, int y, glm::vec4 color) {
    // Writes outside are dropped, not clamped. This also covers an empty or destroyed target,
    // whose 0 x 0 size rejects every coordinate.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    TakeTexels();
    // In a target 4 wide, texel (1, 2) is at index 2 * 4 + 1 = 9.
    texels[static_cast<size_t>(y) * width + x] = Store(color);
}

glm::vec4 RenderTexture::SampleTexel(int x, int y) const {
    // Must come before the clamps: with width 0 the upper bound would be -1, below the lower one,
    // which std::clamp does not allow. A target not yet written reads as zero, alpha included.
    if (texels.empty()) {
        return {};
    }
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return texels[static_cast<size_t>(y) * width + x];
}

void RenderTexture::DestroyNow() {
    Texture::DestroyNow();
    width = 0;
    height = 0;
    texels.clear();
    // Clearing a vector keeps its capacity; this asks for the memory itself to be given back.
    texels.shrink_to_fit();
}

RenderTexture* RenderTexture::GetActive() {
    return ActiveTarget().Get();
}

void RenderTexture::SetActive(RenderTexture* target) {
    ActiveTarget() = target;
}

RenderTexture* RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    return RenderTexturePool::Instance().Get(descriptor);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBufferBits,
                                           RenderTextureFormat format, RenderTextureReadWrite readWrite,
                                           int antiAliasing) {
    return GetTemporary(RenderTextureDescriptor{.width = width,
                                                .height = height,
                                                .depthBufferBits = depthBufferBits,
                                                .colorFormat = format,
                                                .readWrite = readWrite,
                                                .msaaSamples = antiAliasing});
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture == nullptr) {
        return;
    }
    if (!RenderTexturePool::Instance().Release(texture)) {
        engine::LogSink::Write(engine::LogType::Error, texts::NotATemporary);
    }
}

size_t RenderTexture::TemporaryCount() {
    return RenderTexturePool::Instance().Count();
}

size_t RenderTexture::CheckedOutTemporaryCount() {
    return RenderTexturePool::Instance().CheckedOutCount();
}

} // namespace render
