#pragma once

#include "Platform/UI/DisplayObject.h"
#include "Platform/UI/TextureRegion.h"

namespace ui {

// A display object that draws a texture, for instance a render texture a video plays into.
class Image : public DisplayObject {
public:
    void SetTexture(render::Texture* texture) { region = TextureRegion(texture); }
    render::Texture* GetTexture() const { return region.GetTexture(); }
    const TextureRegion& GetRegion() const { return region; }

    // Also drops the texture.
    void Dispose() override;

private:
    TextureRegion region;
};

} // namespace ui
