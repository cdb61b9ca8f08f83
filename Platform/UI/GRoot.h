#pragma once

#include "Platform/UI/GComponent.h"

namespace ui {

// The top of the UI tree. Its scale is the content scale, so its size is the stage size divided by
// the content scale and its children are laid out in design units.
class GRoot : public GComponent {
public:
    GRoot();

    // The root of the stage.
    static GRoot& Instance();

    // Objects that live without a parent until they are disposed (windows that are not shown):
    // the root keeps them and disposes them with itself.
    void Retain(std::shared_ptr<GObject> object);
    void Release(const GObject* object);

    void Dispose() override;

    float GetContentScaleFactor() const { return contentScaleFactor; }
    // A factor that is not above 0 is ignored.
    void SetContentScaleFactor(float factor);

private:
    friend class Stage;
    void ApplyStageSize(int width, int height);

    float contentScaleFactor = 1.0f;
    int stageWidth = 0;
    int stageHeight = 0;
    std::vector<std::shared_ptr<GObject>> retained;
};

} // namespace ui
