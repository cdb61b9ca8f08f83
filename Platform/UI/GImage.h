#pragma once

#include "Platform/UI/GObject.h"
#include "Platform/UI/TextureRegion.h"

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

private:
    TextureRegion region;
};

} // namespace ui
