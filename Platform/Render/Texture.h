#pragma once

#include "Platform/Render/RenderObject.h"

#include <glm/vec4.hpp>

namespace render {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// Base of every texture: its size and how draws sample it.
class Texture : public RenderObject {
public:
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    FilterMode GetFilterMode() const { return filterMode; }
    void SetFilterMode(FilterMode value) { filterMode = value; }
    int GetAnisoLevel() const { return anisoLevel; }
    void SetAnisoLevel(int value) { anisoLevel = value; }
    TextureWrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(TextureWrapMode value) { wrapMode = value; }

    // The texel a draw sees (the uploaded copy, not the CPU copy); coordinates are clamped to the edge.
    virtual glm::vec4 SampleTexel(int x, int y) const = 0;

protected:
    Texture(int width, int height);

    int width;
    int height;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

} // namespace render
