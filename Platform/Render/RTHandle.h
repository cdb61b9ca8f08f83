#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/RenderTexture.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace render {

// A render target as passes name it: a texture it allocated itself, a texture it only refers to
// (a camera's target), or the screen, which has a size and no texture here.
class RTHandle {
public:
    RTHandle() = default;
    RTHandle(const RTHandle&) = delete;
    RTHandle& operator=(const RTHandle&) = delete;
    ~RTHandle() { Release(); }

    // Refers to the texture without owning it; none refers to nothing.
    void Wrap(RenderTexture* texture);
    // Stands for the screen at that size.
    void WrapScreen(int width, int height);

    // None for the screen, an empty handle, a released one or a destroyed texture.
    RenderTexture* GetTexture() const { return texture.Get(); }
    bool IsScreen() const { return screen; }
    bool IsEmpty() const { return !screen && !texture; }
    // The texture's name, the screen's fixed name, or empty.
    std::string GetName() const;
    // The texture's descriptor at the size it has (0 x 0 when its size was refused), or the
    // screen's size in the default colour format without depth.
    RenderTextureDescriptor GetDescriptor() const;

    // The part of the target in use, per axis (1, 1 unless dynamic resolution shrinks it).
    glm::vec2 GetScale() const { return scale; }
    void SetScale(glm::vec2 value) { scale = value; }

    // Destroys a texture the handle allocated and lets go of any other; the handle becomes empty.
    void Release();

private:
    friend bool ReAllocateIfNeeded(RTHandle&, const RenderTextureDescriptor&, FilterMode, TextureWrapMode,
                                   std::string_view);

    std::shared_ptr<RenderTexture> owned;
    engine::Ref<RenderTexture> texture;
    bool screen = false;
    int screenWidth = 0;
    int screenHeight = 0;
    glm::vec2 scale{1.0f, 1.0f};
};

// Allocates a new texture for the handle when it has none, or when its texture differs from the
// descriptor (size, colour format, depth, samples, mipmaps) or from the filter, wrapping or name; an
// owned texture that is replaced is destroyed. Returns whether it allocated.
bool ReAllocateIfNeeded(RTHandle& handle, const RenderTextureDescriptor& descriptor,
                        FilterMode filterMode = FilterMode::Point,
                        TextureWrapMode wrapMode = TextureWrapMode::Repeat, std::string_view name = {});

} // namespace render
