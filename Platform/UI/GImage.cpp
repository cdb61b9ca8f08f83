/*
 * Copies the region's native width and height into the object's size.
 */
#include "Platform/UI/GImage.h"

namespace ui {

void GImage::SetNativeSize() {
    if (!region.GetTexture())
        return;
    const glm::vec2 native = region.GetNativeSize();
    SetSize(native.x, native.y);
}

} // namespace ui
