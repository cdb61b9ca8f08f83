/*
 * Holds the one stage, its size, the containers beside the root and the hit test that finds what
 * lies under a point. The stage sits in a static slot that the input-phase hook looks up on each
 * run, so a replacement stage is updated without a second hook. Containers are kept in the order
 * they were added and searched from the back, then the root, which is also the answer when nothing
 * is hit.
 */
#include "Platform/UI/Stage.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/UITexts.h"

#include <algorithm>

namespace ui {
namespace {
std::unique_ptr<Stage>& Slot() {
    static std::unique_ptr<Stage> stage;
    return stage;
}

// Once per process: the hook outlives stages that tests reset.
void HookInputPhase() {
    static const int hook = engine::World::AddPhaseHook(engine::FramePhase::Input, [](float, float) {
        if (Slot())
            Slot()->Update();
    });
    (void)hook;
}
} // namespace

Stage::Stage() : root(std::make_shared<GRoot>()) {
    const auto& screen = engine::ScreenInfo::Current();
    SetSize(screen.width, screen.height);
}

Stage& Stage::Instance() {
    auto& stage = Slot();
    if (!stage) {
        // The slot is still empty while the constructor runs, so nothing it calls may ask for
        // Instance(), which would start building another stage.
        stage.reset(new Stage());
        HookInputPhase();
    }
    return *stage;
}

void Stage::Reset() {
    auto& stage = Slot();
    if (stage) {
        // Containers are shared with their owners and can outlive this stage, so they are told
        // they are off it before it goes.
        for (const auto& container : stage->containers)
            static_cast<GObject&>(*container).SetOnStage(false);
        stage->root->Dispose();
    }
    stage.reset(new Stage());
    HookInputPhase();
}

void Stage::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    root->ApplyStageSize(newWidth, newHeight);
}

void Stage::AddContainer(std::shared_ptr<GComponent> container) {
    if (!container || container->IsDisposed() || container->GetParent())
        return;
    // Adding a container a second time takes it off first and puts it back on top, so the list
    // holds no duplicates.
    RemoveContainer(container.get());
    const float scale = root->GetContentScaleFactor();
    container->SetScale(scale, scale);
    containers.push_back(container);
    static_cast<GObject&>(*container).SetOnStage(true);
}

void Stage::RemoveContainer(GComponent* container) {
    auto found = std::find_if(containers.begin(), containers.end(),
                              [container](const auto& each) { return each.get() == container; });
    if (found == containers.end())
        return;
    // This copy keeps the container alive past the erase, which may drop the last other reference.
    const auto removed = *found;
    containers.erase(found);
    static_cast<GObject&>(*removed).SetOnStage(false);
}

float Stage::GetDragThreshold() const {
    return touchScreen ? dragSensitivity : kMouseDragSensitivity;
}

bool Stage::IsTouchOnUI() const {
    GObject* target = GetTouchTarget();
    return target && target != root.get();
}

bool Stage::IsClickOnUINow() const {
    // HitTest falls back to the root and never gives null, so comparing with the root is enough.
    return HitTest(lastPosition) != root.get();
}

bool Stage::IsPointerOnUI() const {
    return HitTest(ScreenToStage(engine::Input::GetMousePosition())) != root.get();
}

glm::vec2 Stage::GetTouchPosition(int touchId) const {
    for (const auto& touch : touches) {
        if (touch.id == touchId)
            return touch.position;
    }
    return lastPosition;
}

GObject* Stage::HitTest(glm::vec2 stagePoint) const {
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        if (GObject* hit = (*it)->HitTest((*it)->ParentToLocal(stagePoint)))
            return hit;
    }
    GObject* hit = root->HitTest(root->ParentToLocal(stagePoint));
    return hit ? hit : root.get();
}

glm::vec2 Stage::ScreenToStage(glm::vec2 screenPoint) const {
    // Flips y: on a stage 720 high, screen y 700 becomes 20.
    return {screenPoint.x, static_cast<float>(height) - screenPoint.y};
}

std::string Stage::DispatcherName() const {
    return std::string(texts::StageName);
}

} // namespace ui
