#pragma once

#include "Platform/UI/GObject.h"
#include "Platform/UI/TextureRegion.h"

#include <string>

namespace ui {

// A UI object that shows what its URL names: an image item of an added package ("ui://Package/Item"),
// or, for other URLs, whatever texture its owner gives it.
class GLoader : public GObject {
public:
    const std::string& GetURL() const { return url; }
    // Shows the image item a package reference names (nothing when it names none); any other URL
    // clears the texture until one is given.
    void SetURL(std::string value);

    void SetTexture(render::Texture* texture) { region = TextureRegion(texture); }
    void SetSprite(render::Texture* texture, render::RectInt rect) { region = TextureRegion(texture, rect); }
    const TextureRegion& GetRegion() const { return region; }
    render::Texture* GetTexture() const { return region.GetTexture(); }

    // Sizes the loader to what it shows; nothing without a texture.
    void SetNativeSize();

private:
    std::string url;
    TextureRegion region;
};

} // namespace ui
