/*
 * Turns stage touches into picks in the scene. Touch begin notes where the finger went down and
 * whether that was on UI, touch move marks the touch as a drag, and click reads both flags before
 * it casts a ray. The listeners are added in OnEnable and removed in OnDisable, while the world
 * map's camera source is shared by all selectors.
 */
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
    // Built on the first call, so the source can be set before any selector exists.
    static TargetSelector::CameraSource source;
    return source;
}

} // namespace

void TargetSelector::SetWorldMapCameraSource(CameraSource source) {
    WorldMapCameraSource() = std::move(source);
}

glm::vec3 TargetSelector::ScreenPosToWorldPos(glm::vec2 screenPos) const {
    // Asked again on each call, and both an empty source and one that returns null lead to the
    // selector's own camera.
    const render::Camera* mapCamera = WorldMapCameraSource() ? WorldMapCameraSource()() : nullptr;
    if (!mapCamera)
        mapCamera = camera.Get();
    return mapCamera ? ScreenPointToGround(*mapCamera, screenPos) : glm::vec3(0.0f);
}

void TargetSelector::Awake() {
    camera = GetComponent<render::Camera>();
}

void TargetSelector::OnEnable() {
    listeners.Add(*this, ui::texts::EventTouchBegin, &TargetSelector::OnTouchBegin);
    listeners.Add(*this, ui::texts::EventTouchMove, &TargetSelector::OnTouchMove);
    listeners.Add(*this, ui::texts::EventClick, &TargetSelector::OnClick);
}

void TargetSelector::OnDisable() {
    listeners.RemoveAll();
}

void TargetSelector::OnDestroy() {
    listeners.RemoveAll();
    OnSelect = nullptr;
    OnPosSelect = nullptr;
}

void TargetSelector::OnTouchBegin(ui::EventContext& context) {
    const ui::Stage& stage = ui::Stage::Instance();
    // A further finger going down leaves the first touch's flags and start point as they were.
    if (stage.GetTouchCount() != 1 || !context.inputEvent)
        return;
    isMove = false;
    isTouchOnUI = stage.IsTouchOnUI();
    touchBeginPos = context.inputEvent->position;
}

void TargetSelector::OnTouchMove(ui::EventContext& context) {
    // Once set, the flag stays until the next single touch begins, so a finger that returns to its
    // start is still no tap.
    if (!isMove && context.inputEvent &&
        glm::distance(context.inputEvent->position, touchBeginPos) >= kMoveDistance)
        isMove = true;
}

void TargetSelector::OnClick(ui::EventContext& context) {
    if (isMove || isTouchOnUI || ui::Stage::Instance().IsClickOnUINow() || !context.inputEvent || !camera)
        return;
    const glm::vec2 stagePoint = context.inputEvent->position;
    // Stage y runs down from the top and screen y up from the bottom: at a height of 1080, stage y
    // 0 becomes 1079 and 1079 becomes 0.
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
