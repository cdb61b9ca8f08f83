#include "Platform/UI/Stage.h"

#include "Platform/Engine/AppInfo.h"

namespace ui {
namespace {
std::unique_ptr<Stage>& Slot() {
    static std::unique_ptr<Stage> stage;
    return stage;
}
} // namespace

Stage::Stage() : root(std::make_shared<GRoot>()) {
    const auto& screen = engine::ScreenInfo::Current();
    SetSize(screen.width, screen.height);
}

Stage& Stage::Instance() {
    auto& stage = Slot();
    if (!stage)
        stage.reset(new Stage());
    return *stage;
}

void Stage::Reset() {
    auto& stage = Slot();
    if (stage)
        stage->root->Dispose();
    stage.reset(new Stage());
}

void Stage::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    root->ApplyStageSize(newWidth, newHeight);
}

} // namespace ui
