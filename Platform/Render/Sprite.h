#pragma once

#include "Platform/Render/RectInt.h"
#include "Platform/Render/RenderObject.h"
#include "Platform/Render/Texture2D.h"

#include <memory>
#include <string>

namespace render {

// A rectangle of a texture, as the asset system makes it from a picture: the whole texture.
class Sprite : public RenderObject {
public:
    Sprite(std::string name, std::shared_ptr<Texture2D> texture);
    Sprite(std::string name, std::shared_ptr<Texture2D> texture, RectInt rect);

    // None when the texture was destroyed.
    Texture2D* GetTexture() const { return Live(texture); }
    RectInt GetRect() const { return rect; }

private:
    std::shared_ptr<Texture2D> texture;
    RectInt rect;
};

} // namespace render
