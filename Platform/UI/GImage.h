#pragma once

#include "Platform/UI/GObject.h"
#include "Platform/UI/TextureRegion.h"

#include <glm/vec4.hpp>

namespace ui {

// A UI object that shows a texture or a sprite.
class GImage : public GObject {
public:
    void SetTexture(render::Texture* texture) { region = TextureRegion(texture); }
    void SetSprite(render::Texture* texture, render::RectInt rect) { region = TextureRegion(texture, rect); }
    void SetRegion(const TextureRegion& value) { region = value; }
    const TextureRegion& GetRegion() const { return region; }
    render::Texture* GetTexture() const { return region.GetTexture(); }

    // Sizes the image to what it shows; nothing without a texture.
    void SetNativeSize();

    // The tint multiplied into what it shows (r, g, b, a); white by default.
    glm::vec4 GetColor() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }

private:
    TextureRegion region;
    glm::vec4 color{1.0f};
};

} // namespace ui
