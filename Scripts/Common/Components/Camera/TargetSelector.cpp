#include "Scripts/Common/Components/Camera/TargetSelector.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Stage.h"
#include "Platform/UI/UITexts.h"
#include "Scripts/Common/Components/Camera/RaycastGround.h"

#include <glm/geometric.hpp>

#include <string>
#include <utility>

namespace {

TargetSelector::CameraSource& WorldMapCameraSource() {
    static TargetSelector::CameraSource source;
    return source;
}

using Handler = void (TargetSelector::*)(ui::EventContext&);

} // namespace

void TargetSelector::SetWorldMapCameraSource(CameraSource source) {
    WorldMapCameraSource() = std::move(source);
}

glm::vec3 TargetSelector::ScreenPosToWorldPos(glm::vec2 screenPos) const {
    const render::Camera* mapCamera = WorldMapCameraSource() ? WorldMapCameraSource()() : nullptr;
    if (!mapCamera)
        mapCamera = camera.Get();
    return mapCamera ? ScreenPointToGround(*mapCamera, screenPos) : glm::vec3(0.0f);
}

void TargetSelector::Awake() {
    camera = GetComponent<render::Camera>();
}

void TargetSelector::OnEnable() {
    const std::pair<std::string_view, Handler> handlers[] = {
        {ui::texts::EventTouchBegin, &TargetSelector::OnTouchBegin},
        {ui::texts::EventTouchMove, &TargetSelector::OnTouchMove},
        {ui::texts::EventClick, &TargetSelector::OnClick},
    };
    const engine::Ref<TargetSelector> self(this);
    for (size_t i = 0; i < 3; ++i) {
        const Handler handler = handlers[i].second;
        listeners[i] = ui::Stage::Instance().AddEventListener(std::string(handlers[i].first),
                                                              [self, handler](ui::EventContext& context) {
                                                                  if (TargetSelector* selector = self.Get())
                                                                      (selector->*handler)(context);
                                                              });
    }
}

void TargetSelector::RemoveHandlers() {
    const std::string_view types[] = {ui::texts::EventTouchBegin, ui::texts::EventTouchMove,
                                      ui::texts::EventClick};
    for (size_t i = 0; i < 3; ++i) {
        if (listeners[i])
            ui::Stage::Instance().RemoveEventListener(std::string(types[i]), listeners[i]);
        listeners[i] = 0;
    }
}

void TargetSelector::OnDisable() {
    RemoveHandlers();
}

void TargetSelector::OnDestroy() {
    RemoveHandlers();
    OnSelect = nullptr;
    OnPosSelect = nullptr;
}

void TargetSelector::OnTouchBegin(ui::EventContext& context) {
    const ui::Stage& stage = ui::Stage::Instance();
    if (stage.GetTouchCount() != 1 || !context.inputEvent)
        return;
    isMove = false;
    isTouchOnUI = stage.IsTouchOnUI();
    touchBeginPos = context.inputEvent->position;
}

void TargetSelector::OnTouchMove(ui::EventContext& context) {
    if (!isMove && context.inputEvent &&
        glm::distance(context.inputEvent->position, touchBeginPos) >= kMoveDistance)
        isMove = true;
}

void TargetSelector::OnClick(ui::EventContext& context) {
    if (isMove || isTouchOnUI || ui::Stage::Instance().IsClickOnUINow() || !context.inputEvent || !camera)
        return;
    const glm::vec2 stagePoint = context.inputEvent->position;
    const glm::vec2 screenPoint{stagePoint.x, static_cast<float>(engine::ScreenInfo::Current().height) -
                                                  1.0f - stagePoint.y};
    physics::RaycastHit hit;
    physics::Physics::Raycast(camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f)), hit, kRayLength,
                              TargetLayer);
    if (OnPosSelect)
        OnPosSelect(hit, ScreenPosToWorldPos(screenPoint));
    else if (OnSelect)
        OnSelect(hit);
}
