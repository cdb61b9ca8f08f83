#pragma once

#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Texture.h"

namespace render {

class Graphics {
public:
    // Draws the source over the whole destination, scaled to fit: bilinear, or nearest texel when the
    // source's filter mode is Point; edges clamp. As on the engine, the destination becomes the active
    // render texture.
    static void Blit(const Texture& source, RenderTexture& destination);
};

} // namespace render
