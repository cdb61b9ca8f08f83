#include "Platform/UI/TextureRegion.h"

namespace ui {

TextureRegion::TextureRegion(render::Texture* texture)
    : TextureRegion(texture, texture ? render::RectInt{0, 0, texture->GetWidth(), texture->GetHeight()}
                                     : render::RectInt{}) {}

TextureRegion::TextureRegion(render::Texture* texture, render::RectInt rect) : texture(texture), rect(rect) {}

glm::vec2 TextureRegion::GetNativeSize() const {
    if (!texture)
        return {0.0f, 0.0f};
    return {static_cast<float>(rect.width), static_cast<float>(rect.height)};
}

} // namespace ui
