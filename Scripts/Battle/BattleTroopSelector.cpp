/*
 * Turns stage touches into slot drags and taps. Touch begin casts a ray for a slot and holds it
 * with its touch id; touch move casts against the ground and moves the held slot's hint; touch end
 * reads the slot's target and reports through OnDragTo. The three handlers share heldTroop,
 * heldTouchId and dragged, and are registered only between OnEnable and OnDisable.
 */
#include "Scripts/Battle/BattleTroopSelector.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Physics/Physics.h"
#include "Platform/UI/EventContext.h"
#include "Platform/UI/Stage.h"
#include "Platform/UI/UITexts.h"

namespace {

// Gives 0 for no transform, the same value the callback uses as its "no target" id.
std::int32_t IdOf(const engine::Transform* transform) {
    return transform ? static_cast<std::int32_t>(transform->GetInstanceID()) : 0;
}

} // namespace

void BattleTroopSelector::Awake() {
    camera = GetComponent<render::Camera>();
}

void BattleTroopSelector::OnEnable() {
    listeners.Add(*this, ui::texts::EventTouchBegin, &BattleTroopSelector::OnTouchBegin);
    listeners.Add(*this, ui::texts::EventTouchMove, &BattleTroopSelector::OnTouchMove);
    listeners.Add(*this, ui::texts::EventTouchEnd, &BattleTroopSelector::OnTouchEnd);
}

void BattleTroopSelector::OnDisable() {
    listeners.RemoveAll();
}

void BattleTroopSelector::OnDestroy() {
    listeners.RemoveAll();
    OnDragTo = nullptr;
}

bool BattleTroopSelector::CastFromTouch(const ui::EventContext& context, std::uint32_t mask,
                                        physics::RaycastHit& hit) const {
    if (!camera || !context.inputEvent)
        return false;
    // Stage y runs opposite to the camera's screen y, so it is flipped: on a screen 1080 high, a
    // touch at y 200 becomes 880.
    const glm::vec2 stagePoint = context.inputEvent->position;
    const glm::vec3 screenPoint{
        stagePoint.x, static_cast<float>(engine::ScreenInfo::Current().height) - stagePoint.y, 0.0f};
    return physics::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, kRayLength, mask);
}

bool BattleTroopSelector::IsHoldingTouch(const ui::EventContext& context) const {
    return context.inputEvent && context.inputEvent->touchId == heldTouchId;
}

void BattleTroopSelector::OnTouchBegin(ui::EventContext& context) {
    if (ui::Stage::Instance().IsTouchOnUI() || heldTroop)
        return;
    physics::RaycastHit hit;
    // BattleTroop is the layer mask member here. It hides the class of the same name, which is why
    // the type is written with a leading ::.
    if (!CastFromTouch(context, BattleTroop, hit))
        return;
    // A collider on the slot layers that is no slot is not something to hold.
    auto* troop = hit.collider ? hit.collider->GetComponent<::BattleTroop>() : nullptr;
    if (troop && (troop->GetIsDraggable() || troop->GetIsLock())) {
        heldTroop = troop;
        dragged = false;
        heldTouchId = context.inputEvent->touchId;
    }
}

void BattleTroopSelector::OnTouchMove(ui::EventContext& context) {
    ::BattleTroop* troop = heldTroop.Get();
    // A locked slot can be held but not moved, so dragged stays false and its release is reported
    // as a tap.
    if (!troop || troop->GetIsLock() || !IsHoldingTouch(context))
        return;
    // Set before the ground cast, so a touch that moved counts as a drag even if its ray misses
    // the ground.
    dragged = true;
    physics::RaycastHit hit;
    if (!CastFromTouch(context, Ground, hit))
        return;
    troop->SetHintPosition(hit.point);
    troop->CheckOverlap();
}

void BattleTroopSelector::OnTouchEnd(ui::EventContext& context) {
    if (!IsHoldingTouch(context))
        return;
    ::BattleTroop* troop = heldTroop.Get();
    // Released before OnDragTo runs, so GetHeldTroop gives null inside the callback and the next
    // touch can take a slot.
    heldTroop.Reset();
    if (!troop)
        return;
    const std::int32_t slotId = IdOf(&troop->GetTransform());
    const std::int32_t layer = troop->GetSceneObject().GetLayer();
    if (!dragged) {
        if (OnDragTo)
            OnDragTo(slotId, 0, layer);
        return;
    }
    engine::Transform* target = troop->GetTargetTransform();
    if (!target) {
        troop->ResetHintPosition();
        return;
    }
    // The hint is not sent home on this path; only a drop without a target resets it here.
    if (OnDragTo)
        OnDragTo(slotId, IdOf(target), layer);
}
