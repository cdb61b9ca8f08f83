/*
 * Keeps one slot's hint marker and icons in step with its drag and lock state. Awake looks the
 * children up by name; Start records the hint's home position and sets the first visibility.
 * During a drag the selector calls SetHintPosition and then CheckOverlap, which leaves its result
 * in target for the drop. A missing hint or icon is skipped, so such a slot still runs.
 */
#include "Scripts/Battle/BattleTroop.h"

#include "Platform/Physics/Physics.h"
#include "Scripts/Battle/BattleTexts.h"

namespace {

engine::SceneObject* ChildObject(const engine::Transform* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? &child->GetSceneObject() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

} // namespace

void BattleTroop::Awake() {
    box = GetComponent<physics::BoxCollider>();
    engine::Transform& self = GetTransform();
    slotIcon = ChildObject(&self, battle_texts::kSlotIcon);
    hint = self.Find(battle_texts::kHint);
    hintTaken = ChildObject(hint.Get(), battle_texts::kHintTaken);
    hintFree = ChildObject(hint.Get(), battle_texts::kHintFree);
    // Only this branch fills lockIcon, so a null lockIcon later tells ShowSlotIcon to show the
    // slot icon by isShow alone.
    if (GetSceneObject().GetLayer() == kLockableLayer) {
        lockIcon = ChildObject(&self, battle_texts::kLockIcon);
        Show(lockIcon, false);
        isLock = false;
    }
}

void BattleTroop::Start() {
    if (hint)
        hintHome = hint->GetLocalPosition();
    overlapBuffer.fill(nullptr);
    ShowHintChildren(false, false);
    // Replays showIcon, so a ShowSlotIcon call made before Start keeps its effect.
    ShowSlotIcon(showIcon);
}

void BattleTroop::ShowHintChildren(bool taken, bool free) {
    Show(hintTaken, taken);
    Show(hintFree, free);
}

void BattleTroop::SetHintPosition(glm::vec3 pos) {
    if (!hint)
        return;
    hint->SetPosition({pos.x, hint->GetPosition().y, pos.z});
}

void BattleTroop::ResetHintPosition() {
    if (hint)
        hint->SetLocalPosition(hintHome);
    ShowHintChildren(false, false);
}

void BattleTroop::CheckOverlap() {
    target.Reset();
    if (hint && box) {
        // The query wants half extents: a box of size 2 x 1 x 2 tests 1 x 0.5 x 1 to each side of
        // the hint, unrotated.
        const int found = physics::Physics::OverlapBoxNonAlloc(
            hint->GetPosition(), box->GetSize() * 0.5f, overlapBuffer, glm::quat(1, 0, 0, 0), OverlapMask);
        // Exactly one hit counts. A hint touching two slots gives found 2, hence no candidate and
        // the free marker.
        engine::Transform* candidate = found == 1 ? &overlapBuffer[0]->GetTransform() : nullptr;
        if (candidate == &GetTransform())
            candidate = nullptr;
        if (candidate && candidate->GetSceneObject().GetLayer() == kLockableLayer) {
            const auto* other = candidate->GetSceneObject().GetComponent<BattleTroop>();
            if (other && other->GetIsLock())
                candidate = nullptr;
        }
        target = candidate;
    }
    ShowHintChildren(target.Get() != nullptr, target.Get() == nullptr);
}

void BattleTroop::SetLock(bool value) {
    isLock = value;
    Show(lockIcon, value);
    Show(slotIcon, !value);
}

void BattleTroop::ShowSlotIcon(bool isShow) {
    showIcon = isShow;
    if (!lockIcon) {
        Show(slotIcon, isShow);
        return;
    }
    Show(lockIcon, isShow && isLock);
    Show(slotIcon, isShow && !isLock);
}
