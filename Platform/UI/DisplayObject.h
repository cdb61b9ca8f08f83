#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"

namespace ui {

class GObject;

// A native display object that a graph can host. Its owner is the UI object hosting it, if any.
class DisplayObject : public engine::Object {
public:
    GObject* GetOwner() const { return owner.Get(); }

    // Marks it destroyed; its owner keeps hosting it until told otherwise. Idempotent.
    virtual void Dispose();
    bool IsDisposed() const { return IsDestroyed(); }

protected:
    void RequestDestroy() override { Dispose(); }
    void DestroyNow() override { Dispose(); }

private:
    friend class GGraph;
    engine::Ref<GObject> owner;
};

} // namespace ui
