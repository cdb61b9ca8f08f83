#pragma once

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Sprite.h"

#include <glm/vec4.hpp>

#include <memory>

namespace render {

// Draws a sprite, tinted by its colour.
class SpriteRenderer : public Renderer {
public:
    // None when unset or destroyed.
    Sprite* GetSprite() const { return Live(sprite); }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    glm::vec4 GetColor() const { return color; }
    void SetColor(glm::vec4 value) { color = value; }

private:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
};

} // namespace render
