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

    float GetContentScaleFactor() const { return contentScaleFactor; }
    // A factor that is not above 0 is ignored.
    void SetContentScaleFactor(float factor);

private:
    friend class Stage;
    void ApplyStageSize(int width, int height);

    float contentScaleFactor = 1.0f;
    int stageWidth = 0;
    int stageHeight = 0;
};

} // namespace ui
