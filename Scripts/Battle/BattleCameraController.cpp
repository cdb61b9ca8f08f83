/*
 * Moves the battle camera in one of two ways. While following, LateUpdate keeps the rig at a fixed
 * z distance from its target; otherwise Update turns a vertical drag into a clamped pitch,
 * measured from the pose at the press.
 */
#include "Scripts/Battle/BattleCameraController.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/Stage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPrimaryButton = 0;

// Angles read back in [0, 360); a small upward tilt must count as negative.
float SignedAngle(float degrees) {
    // The result lies in (-180, 180]: 358 becomes -2, and -350 becomes 10.
    const float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f)
        return wrapped - 360.0f;
    if (wrapped <= -180.0f)
        return wrapped + 360.0f;
    return wrapped;
}

} // namespace

void BattleCameraController::SetFollowTarget(engine::SceneObject* target) {
    followTarget = target ? &target->GetTransform() : nullptr;
    // The present distance is kept: rig at 4 and target at 10 store -6, so a target at 15 puts the
    // rig at 9.
    if (target)
        followOffsetZ = GetTransform().GetPosition().z - target->GetTransform().GetPosition().z;
}

void BattleCameraController::Update() {
    if (isFollow || !canPitch) {
        // The release is not watched meanwhile: a drag must not outlast it.
        isDragging = false;
        return;
    }
    if (engine::Input::GetMouseButtonDown(kPrimaryButton)) {
        if (ui::Stage::Instance().IsPointerOnUI())
            return;
        isDragging = true;
        pressMousePos = engine::Input::GetMousePosition();
        pressEuler = GetTransform().GetLocalEulerAngles();
        pressEuler.x = SignedAngle(pressEuler.x);
    }
    if (engine::Input::GetMouseButtonUp(kPrimaryButton))
        isDragging = false;
    const auto height = static_cast<float>(engine::ScreenInfo::Current().height);
    if (!isDragging || height <= 0.0f)
        return;
    const float moved = (engine::Input::GetMousePosition().y - pressMousePos.y) / height;
    // A negative range would turn the bounds around.
    const float range = std::abs(PitchRange);
    // At speed 20, dragging up a tenth of the screen height turns the pitch from 0 to -4; three
    // tenths would give -12, held at -5.
    const float pitch = std::clamp(pressEuler.x - PitchSpeed * moved * 2.0f, -range, range);
    GetTransform().SetLocalEulerAngles({pitch, pressEuler.y, pressEuler.z});
}

void BattleCameraController::LateUpdate() {
    const engine::Transform* target = followTarget.Get();
    if (!isFollow || !target)
        return;
    engine::Transform& rig = GetTransform();
    const glm::vec3 position = rig.GetPosition();
    rig.SetPosition({position.x, position.y, target->GetPosition().z + followOffsetZ});
}
