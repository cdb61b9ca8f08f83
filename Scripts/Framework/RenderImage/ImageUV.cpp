/*
 * Finds the part of a texture that lies under a rectangle in an image's local space. The rectangle
 * is clipped to the image, then its edges become ratios that are mapped into the region's UV
 * rectangle, with y flipped because V counts upwards. Nine-slice images map through their middle
 * part only, and atlas rotation is applied last, to the corners alone.
 */
#include "Scripts/Framework/RenderImage/ImageUV.h"

#include <algorithm>

namespace {

// clamp01(numerator / denominator); a side without size gives 0 rather than a NaN.
float Ratio(float numerator, float denominator) {
    if (!(denominator > 0.0f))
        return 0.0f;
    return std::clamp(numerator / denominator, 0.0f, 1.0f);
}

} // namespace

ImageUV ComputeImageUV(const ui::TextureRegion& region, glm::vec2 displaySize, const engine::Rect& rect) {
    ImageUV result;
    const float width = displaySize.x;
    const float height = displaySize.y;
    const float left = std::max(rect.GetXMin(), 0.0f);
    const float right = std::min(rect.GetXMax(), width);
    const float top = std::max(rect.GetYMin(), 0.0f);
    const float bottom = std::min(rect.GetYMax(), height);
    // Negated comparisons make a NaN edge of the rectangle count as a miss too.
    if (!(right > left) || !(bottom > top))
        return result;

    const glm::vec4 uvRect = region.GetUVRect();
    const float ux = uvRect.x;
    const float uy = uvRect.y;
    const float uw = uvRect.z;
    const float uh = uvRect.w;
    float u0 = 0.0f;
    float u1 = 0.0f;
    float vTop = 0.0f;
    float vBottom = 0.0f;
    if (const auto& grid = region.GetGrid()) {
        const glm::vec2 texel = region.GetNativeSize();
        const auto gx = static_cast<float>(grid->x);
        const auto gy = static_cast<float>(grid->y);
        const auto gw = static_cast<float>(grid->width);
        const auto gh = static_cast<float>(grid->height);
        // The grid counts from the top, V from the bottom: texture height 100, gy 10 and gh 70
        // leave 20.
        const float borderBottom = texel.y - gy - gh;
        const float uL = ux + uw * Ratio(gx, texel.x);
        const float uR = ux + uw * Ratio(gx + gw, texel.x);
        const float vB = uy + uh * Ratio(borderBottom, texel.y);
        const float vT = uy + uh * Ratio(texel.y - gy, texel.y);
        // Only the middle stretches: width 300, texture width 100 and gw 60 give 300 - 40 = 260.
        const float stretchWidth = width - (texel.x - gw);
        const float stretchHeight = height - (texel.y - gh);
        // Ratio clamps, so an edge inside a border takes the UV of the middle part's edge: left 10
        // with gx 20 gives uL.
        u0 = uL + (uR - uL) * Ratio(left - gx, stretchWidth);
        u1 = uL + (uR - uL) * Ratio(right - gx, stretchWidth);
        vTop = vB + (vT - vB) * Ratio(height - top - borderBottom, stretchHeight);
        vBottom = vB + (vT - vB) * Ratio(height - bottom - borderBottom, stretchHeight);
    } else {
        u0 = ux + uw * Ratio(left, width);
        u1 = ux + uw * Ratio(right, width);
        vTop = uy + uh * Ratio(height - top, height);
        vBottom = uy + uh * Ratio(height - bottom, height);
    }
    result.uvs = {glm::vec2(u0, vBottom), glm::vec2(u0, vTop), glm::vec2(u1, vTop), glm::vec2(u1, vBottom)};
    result.bounds = {u0, vBottom, u1 - u0, vTop - vBottom};
    result.empty = !(result.bounds.z > 0.0f) || !(result.bounds.w > 0.0f);
    if (region.IsRotated())
        ui::TextureRegion::RotateUVs(result.uvs, uvRect);
    return result;
}
