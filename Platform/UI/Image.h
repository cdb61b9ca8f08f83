#pragma once

#include "Platform/UI/DisplayObject.h"
#include "Platform/UI/TextureRegion.h"

#include <glm/vec4.hpp>

namespace ui {

// A display object that draws a texture, for instance a render texture a video plays into.
class Image : public DisplayObject {
public:
    void SetTexture(render::Texture* texture) { region = TextureRegion(texture); }
    render::Texture* GetTexture() const { return region.GetTexture(); }
    const TextureRegion& GetRegion() const { return region; }

    // Also drops the texture.
    void Dispose() override;

    // The tint multiplied into what it shows (r, g, b, a); white by default.
    glm::vec4 GetColor() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }

private:
    TextureRegion region;
    glm::vec4 color{1.0f};
};

} // namespace ui
