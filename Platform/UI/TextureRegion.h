#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/RectInt.h"
#include "Platform/Render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <span>

namespace ui {

// What an image or loader shows: a texture, or a sprite (a rectangle of a texture, in texture
// pixels with the origin at the bottom left). The texture is held weakly: it belongs to its loader.
// A sprite may be stored rotated in its atlas: a quarter turn clockwise, so its rect holds it with
// width and height swapped. A nine-slice grid, in the sprite's own pixels with y from the top, keeps
// the borders at their size and stretches the centre.
class TextureRegion {
public:
    TextureRegion() = default;
    explicit TextureRegion(render::Texture* texture);
    TextureRegion(render::Texture* texture, render::RectInt rect, bool rotated = false,
                  std::optional<render::RectInt> grid = std::nullopt);

    render::Texture* GetTexture() const { return texture.Get(); }
    render::RectInt GetRect() const { return rect; }
    bool IsRotated() const { return rotated; }
    const std::optional<render::RectInt>& GetGrid() const { return grid; }
    // The size the region shows at a scale of 1, upright; (0, 0) without a live texture.
    glm::vec2 GetNativeSize() const;
    // The rect in the texture's UV space (x, y, width, height); (0, 0, 1, 1) without a live texture.
    glm::vec4 GetUVRect() const;

    // Turns UVs computed for the upright sprite inside uvRect into the UVs of its rotated storage.
    static void RotateUVs(std::span<glm::vec2> uvs, const glm::vec4& uvRect);

private:
    engine::Ref<render::Texture> texture;
    render::RectInt rect;
    bool rotated = false;
    std::optional<render::RectInt> grid;
};

} // namespace ui
