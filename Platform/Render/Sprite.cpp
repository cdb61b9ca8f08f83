/*
 * Builds sprites over a shared texture, covering all of it when no rectangle is given.
 */
#include "Platform/Render/Sprite.h"

namespace render {

// source is copied, not moved, into the delegated call, because the rectangle argument reads it
// too and argument order is unspecified.
Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> source)
    : Sprite(std::move(name), source,
             source ? RectInt{0, 0, source->GetWidth(), source->GetHeight()} : RectInt{0, 0, 0, 0}) {}

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, RectInt rect)
    : RenderObject(std::move(name)), texture(std::move(texture)), rect(rect) {}

} // namespace render
