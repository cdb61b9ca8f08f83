/*
 * Manages what a render target handle points at: an owned texture, a borrowed one or the screen.
 * Every change of target goes through Release first, so an owned texture is destroyed before the
 * handle takes on something else. ReAllocateIfNeeded reuses the current texture while it matches
 * the request.
 */
#include "Platform/Render/RTHandle.h"

#include "Platform/Render/RenderTexts.h"

namespace render {
namespace {

bool Fits(const RenderTexture& texture, const RenderTextureDescriptor& descriptor, FilterMode filterMode,
          TextureWrapMode wrapMode, std::string_view name) {
    const RenderTextureDescriptor& own = texture.GetDescriptor();
    return texture.GetWidth() == descriptor.width && texture.GetHeight() == descriptor.height &&
           own.colorFormat == descriptor.colorFormat && own.depthBufferBits == descriptor.depthBufferBits &&
           own.msaaSamples == descriptor.msaaSamples && own.useMipMap == descriptor.useMipMap &&
           texture.GetFilterMode() == filterMode && texture.GetWrapMode() == wrapMode &&
           texture.GetName() == name;
}

} // namespace

// The argument must not be the texture this handle owns, since Release destroys that one first.
void RTHandle::Wrap(RenderTexture* value) {
    Release();
    texture = value;
}

void RTHandle::WrapScreen(int width, int height) {
    Release();
    screen = true;
    screenWidth = width;
    screenHeight = height;
}

std::string RTHandle::GetName() const {
    if (screen)
        return std::string(texts::ScreenTargetName);
    const RenderTexture* live = GetTexture();
    return live ? live->GetName() : std::string();
}

RenderTextureDescriptor RTHandle::GetDescriptor() const {
    RenderTextureDescriptor descriptor;
    if (const RenderTexture* live = GetTexture()) {
        // The size the texture has, not the one asked for: a refused size leaves it empty.
        descriptor = live->GetDescriptor();
        descriptor.width = live->GetWidth();
        descriptor.height = live->GetHeight();
        return descriptor;
    }
    if (screen) {
        descriptor.width = screenWidth;
        descriptor.height = screenHeight;
    }
    return descriptor;
}

// The owned texture is destroyed explicitly, so references to it read as none even if another
// share is still held. A wrapped texture is only forgotten. The scale is left as it was.
void RTHandle::Release() {
    if (owned)
        engine::Object::DestroyImmediate(owned.get());
    owned.reset();
    texture = nullptr;
    screen = false;
    screenWidth = 0;
    screenHeight = 0;
}

bool ReAllocateIfNeeded(RTHandle& handle, const RenderTextureDescriptor& descriptor, FilterMode filterMode,
                        TextureWrapMode wrapMode, std::string_view name) {
    const RenderTexture* current = handle.GetTexture();
    // A wrapped texture that fits is kept as well. A screen handle has no texture, so it always
    // goes on to allocate and stops being the screen.
    if (current && Fits(*current, descriptor, filterMode, wrapMode, name))
        return false;
    // The filter argument replaces the descriptor's own filter mode, which Fits ignores too.
    RenderTextureDescriptor made = descriptor;
    made.filterMode = filterMode;
    auto texture = std::make_shared<RenderTexture>(made);
    texture->SetWrapMode(wrapMode);
    texture->SetName(std::string(name));
    // Releasing comes after the new texture is complete: if construction throws, the handle keeps
    // its old target, and a name that views the old texture's name has already been copied.
    handle.Release();
    handle.owned = texture;
    handle.texture = texture.get();
    return true;
}

} // namespace render
