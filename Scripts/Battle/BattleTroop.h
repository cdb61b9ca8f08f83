#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/BoxCollider.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

// A troop slot of the formation field: a box-collider object whose hint marker follows the finger
// while the slot is dragged and shows whether the place under it is taken by another slot.
class BattleTroop : public engine::Component {
public:
    // Slots on this layer can be locked and carry a lock icon.
    static constexpr int kLockableLayer = 12;

    std::uint32_t OverlapMask = 0;

    bool GetIsDraggable() const { return isDraggable; }
    void SetIsDraggable(bool value) { isDraggable = value; }
    bool GetIsLock() const { return isLock; }
    // The flag alone; SetLock also switches the icons.
    void SetIsLock(bool value) { isLock = value; }

    // The hint's world position becomes (pos.x, its own y, pos.z).
    void SetHintPosition(glm::vec3 pos);
    void ResetHintPosition();
    // The slot under the hint: the one collider the hint's box overlaps, unless that is this slot
    // or a locked slot of the lockable layer.
    void CheckOverlap();
    engine::Transform* GetTargetTransform() const { return target.Get(); }
    void SetLock(bool isLock);
    void ShowSlotIcon(bool isShow);

    engine::Transform* GetHint() const { return hint.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowHintChildren(bool taken, bool free);

    bool isDraggable = false;
    bool isLock = false;
    engine::Ref<physics::BoxCollider> box;
    std::array<physics::Collider*, 4> overlapBuffer{};
    glm::vec3 hintHome{0.0f};
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::SceneObject> slotIcon;
    engine::Ref<engine::Transform> hint;
    engine::Ref<engine::SceneObject> hintTaken;
    engine::Ref<engine::SceneObject> hintFree;
    bool showIcon = false;
    engine::Ref<engine::SceneObject> lockIcon;
};
