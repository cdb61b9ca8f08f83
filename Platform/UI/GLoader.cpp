/*
 * Resolves a URL to a texture region; the old region is dropped first, so a foreign URL, a missing
 * item or a non-image item leaves the loader without a texture.
 */
#include "Platform/UI/GLoader.h"

#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UITexts.h"

namespace ui {

void GLoader::SetURL(std::string value) {
    url = std::move(value);
    region = TextureRegion();
    if (!url.starts_with(texts::UrlScheme))
        return;
    const auto [package, item] = UIPackage::GetItemByURL(url);
    if (item && item->type == PackageItemType::Image)
        region = package->GetImageRegion(*item);
}

void GLoader::SetNativeSize() {
    if (!region.GetTexture())
        return;
    const glm::vec2 native = region.GetNativeSize();
    SetSize(native.x, native.y);
}

} // namespace ui
