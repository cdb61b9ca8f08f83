#pragma once

#include "Platform/UI/DisplayObject.h"
#include "Platform/UI/GObject.h"

#include <memory>

namespace ui {

// A UI object that can host one native display object (a video's image, for instance).
class GGraph : public GObject {
public:
    ~GGraph() override;

    // Hosts the object, taking it from the graph that hosted it before; null clears. The object
    // hosted so far loses its owner but is not disposed.
    void SetNativeObject(std::shared_ptr<DisplayObject> object);
    DisplayObject* GetNativeObject() const { return nativeObject.get(); }

    // Lets the hosted object go (without disposing it).
    void Dispose() override;

private:
    std::shared_ptr<DisplayObject> nativeObject;
};

} // namespace ui
