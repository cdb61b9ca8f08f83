/*
 * Lets go of the texture before the base class disposes itself.
 */
#include "Platform/UI/Image.h"

namespace ui {

void Image::Dispose() {
    region = TextureRegion();
    DisplayObject::Dispose();
}

} // namespace ui
