#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/RectInt.h"
#include "Platform/Render/Texture.h"

#include <glm/vec2.hpp>

namespace ui {

// What an image or loader shows: a texture, or a sprite (a rectangle of a texture, in texture
// pixels with the origin at the bottom left). The texture is held weakly: it belongs to its loader.
class TextureRegion {
public:
    TextureRegion() = default;
    explicit TextureRegion(render::Texture* texture);
    TextureRegion(render::Texture* texture, render::RectInt rect);

    render::Texture* GetTexture() const { return texture.Get(); }
    render::RectInt GetRect() const { return rect; }
    // The size the region shows at a scale of 1; (0, 0) without a live texture.
    glm::vec2 GetNativeSize() const;

private:
    engine::Ref<render::Texture> texture;
    render::RectInt rect;
};

} // namespace ui
