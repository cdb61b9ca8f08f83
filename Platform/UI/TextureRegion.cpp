/*
 * Turns a rectangle of texture pixels into a display size and UV coordinates. GetNativeSize and
 * GetUVRect look at the weakly held texture at each call and return fixed values once it is gone.
 * For a region stored rotated, GetNativeSize swaps the sides, and RotateUVs remaps coordinates
 * that were computed for the upright picture.
 */
#include "Platform/UI/TextureRegion.h"

namespace ui {

TextureRegion::TextureRegion(render::Texture* texture)
    : TextureRegion(texture, texture ? render::RectInt{0, 0, texture->GetWidth(), texture->GetHeight()}
                                     : render::RectInt{}) {}

TextureRegion::TextureRegion(render::Texture* texture, render::RectInt rect, bool rotated,
                             std::optional<render::RectInt> grid)
    : texture(texture), rect(rect), rotated(rotated), grid(grid) {}

glm::vec2 TextureRegion::GetNativeSize() const {
    if (!texture)
        return {0.0f, 0.0f};
    const glm::vec2 stored(static_cast<float>(rect.width), static_cast<float>(rect.height));
    // A rotated sprite stored as 20 by 50 pixels shows as 50 by 20.
    return rotated ? glm::vec2(stored.y, stored.x) : stored;
}

glm::vec4 TextureRegion::GetUVRect() const {
    const render::Texture* live = texture.Get();
    if (!live || live->GetWidth() <= 0 || live->GetHeight() <= 0)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const auto width = static_cast<float>(live->GetWidth());
    const auto height = static_cast<float>(live->GetHeight());
    // In a 256 pixel wide texture, x 64 and width 32 give 0.25 and 0.125; the last two values are
    // a size, not the far corner.
    return {static_cast<float>(rect.x) / width, static_cast<float>(rect.y) / height,
            static_cast<float>(rect.width) / width, static_cast<float>(rect.height) / height};
}

void TextureRegion::RotateUVs(std::span<glm::vec2> uvs, const glm::vec4& uvRect) {
    // Upright (s, t) in 0..1 is stored at (t, 1 - s): its left edge lies along the top.
    const float width = uvRect.z;
    const float height = uvRect.w;
    for (glm::vec2& uv : uvs) {
        // A rect without width or height has no position inside it, so 0 stands in for a division
        // by zero.
        const float s = width != 0.0f ? (uv.x - uvRect.x) / width : 0.0f;
        const float t = height != 0.0f ? (uv.y - uvRect.y) / height : 0.0f;
        // In the rect (0, 0, 1, 1) the upright corner (0, 0) moves to (0, 1), and (1, 0) moves to
        // (0, 0).
        uv = {uvRect.x + t * width, uvRect.y + (1.0f - s) * height};
    }
}

} // namespace ui
