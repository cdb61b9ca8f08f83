/*
 * Moves temporaries between two lists: Get takes a free one with an equal descriptor or makes one,
 * and Release appends it to the free list. The lists own the textures, so a caller's raw pointer
 * is good only while its entry stays in one of them. Lookups and counts drop destroyed entries
 * first.
 */
#include "Platform/Render/RenderTexturePool.h"

#include "Platform/Render/RenderTexts.h"

#include <algorithm>

namespace render {

RenderTexturePool& RenderTexturePool::Instance() {
    static RenderTexturePool instance;
    return instance;
}

RenderTexture* RenderTexturePool::Get(const RenderTextureDescriptor& descriptor) {
    DropDestroyed();
    auto match = std::find_if(free.begin(), free.end(), [&](const auto& texture) {
        // A texture can be marked for destruction and still be listed, so it is skipped here and
        // not handed out again.
        return !texture->IsDestroying() && texture->GetDescriptor() == descriptor;
    });
    std::unique_ptr<RenderTexture> texture;
    if (match != free.end()) {
        texture = std::move(*match);
        free.erase(match);
    } else {
        texture = std::make_unique<RenderTexture>(descriptor);
        texture->SetName(std::string(texts::TemporaryName));
        texture->temporary = true;
    }
    checkedOut.push_back(std::move(texture));
    return checkedOut.back().get();
}

bool RenderTexturePool::Release(RenderTexture* texture) {
    DropDestroyed();
    auto match = std::find_if(checkedOut.begin(), checkedOut.end(),
                              [&](const auto& entry) { return entry.get() == texture; });
    // Only addresses are compared, so a texture from elsewhere or one already released is refused
    // without being read.
    if (match == checkedOut.end()) {
        return false;
    }
    free.push_back(std::move(*match));
    checkedOut.erase(match);
    // At the ninth free texture the front one, released longest ago, is destroyed.
    // DestroyImmediate needs the object, so it runs before the erase.
    if (free.size() > RenderTexture::MaxFreeTemporaries) {
        engine::Object::DestroyImmediate(free.front().get());
        free.erase(free.begin());
    }
    return true;
}

size_t RenderTexturePool::Count() {
    DropDestroyed();
    return checkedOut.size() + free.size();
}

size_t RenderTexturePool::CheckedOutCount() {
    DropDestroyed();
    return checkedOut.size();
}

// A temporary that its user destroyed leaves the pool for good once the destruction is carried out.
void RenderTexturePool::DropDestroyed() {
    auto destroyed = [](const auto& texture) { return texture->IsDestroyed(); };
    std::erase_if(checkedOut, destroyed);
    std::erase_if(free, destroyed);
}

} // namespace render
