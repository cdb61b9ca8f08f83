#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/StageListeners.h"
#include "Scripts/Battle/BattleTroop.h"

#include <cstdint>
#include <functional>

// On the battle camera: picks the slot under a touch, drags its hint over the ground and tells the
// scripts where it was dropped (slot id, target slot id, slot layer) or that it was tapped (target 0).
class BattleTroopSelector : public engine::Component {
public:
    using DragCallback = std::function<void(std::int32_t, std::int32_t, std::int32_t)>;

    static constexpr float kRayLength = 100.0f;

    std::uint32_t BattleTroop = 0;
    std::uint32_t Ground = 0;
    DragCallback OnDragTo;

    ::BattleTroop* GetHeldTroop() const { return heldTroop.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTouchBegin(ui::EventContext& context);
    void OnTouchMove(ui::EventContext& context);
    void OnTouchEnd(ui::EventContext& context);
    bool CastFromTouch(const ui::EventContext& context, std::uint32_t mask, physics::RaycastHit& hit) const;
    // Only the touch that took the slot moves and drops it.
    bool IsHoldingTouch(const ui::EventContext& context) const;

    engine::Ref<render::Camera> camera;
    engine::Ref<::BattleTroop> heldTroop;
    bool dragged = false;
    int heldTouchId = 0;
    ui::StageListeners listeners;
};
