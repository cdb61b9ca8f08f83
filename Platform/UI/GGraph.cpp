/*
 * Links graph and display object both ways, the graph sharing ownership and the object naming its
 * owner.
 */
#include "Platform/UI/GGraph.h"

namespace ui {

GGraph::~GGraph() {
    SetNativeObject(nullptr);
}

void GGraph::SetNativeObject(std::shared_ptr<DisplayObject> object) {
    if (object == nativeObject)
        return;
    if (nativeObject)
        nativeObject->owner.Reset();
    if (object) {
        // The old host lets go first, so its later changes cannot reset the new owner.
        if (auto* previous = dynamic_cast<GGraph*>(object->GetOwner()))
            previous->SetNativeObject(nullptr);
        object->owner = this;
    }
    nativeObject = std::move(object);
}

void GGraph::Dispose() {
    if (IsDisposed())
        return;
    SetNativeObject(nullptr);
    GObject::Dispose();
}

} // namespace ui
