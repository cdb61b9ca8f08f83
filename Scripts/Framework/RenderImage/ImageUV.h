#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/UI/TextureRegion.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>

// The part of an image that a rectangle of the image's local space (y down) covers, as UVs of the
// image's texture: (left, bottom), (left, top), (right, top), (right, bottom), rotated like the
// atlas entry when it is stored rotated, and their upright bounding rectangle (x, y, width, height).
// Nine-slice images keep their borders at texture size. Empty is set when the rectangle misses the
// image or covers no area of its texture.
struct ImageUV {
    std::array<glm::vec2, 4> uvs{};
    glm::vec4 bounds{0.0f};
    bool empty = true;
};

ImageUV ComputeImageUV(const ui::TextureRegion& region, glm::vec2 displaySize, const engine::Rect& rect);
