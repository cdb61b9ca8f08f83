/*
 * Disposes a display object by setting both destruction marks, unless already destroyed.
 */
#include "Platform/UI/DisplayObject.h"

#include "Platform/UI/GObject.h"

namespace ui {

void DisplayObject::Dispose() {
    if (IsDisposed())
        return;
    MarkDestroying();
    MarkDestroyed();
}

} // namespace ui
