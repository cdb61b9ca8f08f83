#pragma once

#include "Platform/Render/RenderTexture.h"

#include <memory>
#include <vector>

namespace render {

// Owns the temporary render textures. Released ones wait, oldest release first, for reuse.
class RenderTexturePool {
public:
    static RenderTexturePool& Instance();

    RenderTexture* Get(const RenderTextureDescriptor& descriptor);
    bool Release(RenderTexture* texture);
    size_t Count();
    size_t CheckedOutCount();

private:
    void DropDestroyed();

    std::vector<std::unique_ptr<RenderTexture>> checkedOut;
    std::vector<std::unique_ptr<RenderTexture>> free;
};

} // namespace render
