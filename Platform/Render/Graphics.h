#pragma once

#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace render {

class Material;
class RTHandle;

class Graphics {
public:
    // Draws the source over the whole destination, scaled to fit: bilinear, or nearest texel when the
    // source's filter mode is Point; edges clamp. As on the engine, the destination becomes the active
    // render texture.
    static void Blit(const Texture& source, RenderTexture& destination);
    // The same through one pass of the material: each destination texel is the pass's CPU program at
    // its centre (a copy when the pass has none). Recorded with the material's properties in force.
    static void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass);
    // Between render targets, from a command buffer (bufferName) or at once (empty). Pixels move
    // only between textures; a blit from or to the screen is recorded only.
    static void Blit(const RTHandle& source, const RTHandle& destination, const Material* material, int pass,
                     std::string_view bufferName = {});

    // The source at uv as a draw samples it (the source's filter mode; edges clamp).
    static glm::vec4 Sample(const Texture& source, glm::vec2 uv);
};

} // namespace render
