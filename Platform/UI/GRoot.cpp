#include "Platform/UI/GRoot.h"

#include "Platform/UI/Stage.h"

namespace ui {

GRoot::GRoot() {
    SetOnStage(true);
}

GRoot& GRoot::Instance() {
    return Stage::Instance().GetRoot();
}

void GRoot::SetContentScaleFactor(float factor) {
    if (!(factor > 0.0f))
        return;
    contentScaleFactor = factor;
    ApplyStageSize(stageWidth, stageHeight);
}

void GRoot::ApplyStageSize(int width, int height) {
    stageWidth = width;
    stageHeight = height;
    SetScale(contentScaleFactor, contentScaleFactor);
    SetSize(static_cast<float>(width) / contentScaleFactor, static_cast<float>(height) / contentScaleFactor);
}

} // namespace ui
