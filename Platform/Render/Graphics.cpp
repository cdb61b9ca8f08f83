#include "Platform/Render/Graphics.h"

#include <cmath>
#include <vector>

namespace render {

namespace {

glm::vec4 SampleBilinear(const Texture& source, float u, float v) {
    const float sx = u * static_cast<float>(source.GetWidth()) - 0.5f;
    const float sy = v * static_cast<float>(source.GetHeight()) - 0.5f;
    const float fx = std::floor(sx);
    const float fy = std::floor(sy);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float wx = sx - fx;
    const float wy = sy - fy;
    const glm::vec4 bottom = source.SampleTexel(x0, y0) * (1.0f - wx) + source.SampleTexel(x0 + 1, y0) * wx;
    const glm::vec4 top =
        source.SampleTexel(x0, y0 + 1) * (1.0f - wx) + source.SampleTexel(x0 + 1, y0 + 1) * wx;
    return bottom * (1.0f - wy) + top * wy;
}

glm::vec4 SampleNearest(const Texture& source, float u, float v) {
    return source.SampleTexel(static_cast<int>(std::floor(u * static_cast<float>(source.GetWidth()))),
                              static_cast<int>(std::floor(v * static_cast<float>(source.GetHeight()))));
}

} // namespace

void Graphics::Blit(const Texture& source, RenderTexture& destination) {
    RenderTexture::SetActive(&destination);
    const int width = destination.GetWidth();
    const int height = destination.GetHeight();
    if (source.GetWidth() == 0 || source.GetHeight() == 0) {
        destination.Clear(glm::vec4(0.0f));
        return;
    }
    const bool nearest = source.GetFilterMode() == FilterMode::Point;
    // Computed in full before writing, so a texture blitted onto itself reads its old contents.
    std::vector<glm::vec4> result;
    result.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            result.push_back(nearest ? SampleNearest(source, u, v) : SampleBilinear(source, u, v));
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            destination.WriteTexel(x, y, result[static_cast<size_t>(y) * width + x]);
        }
    }
}

} // namespace render
