/*
 * Moves a UI object to where a world point appears on screen. The overload taking a transform
 * passes its position to the one taking coordinates, which adds the main camera and calls the one
 * that does the work; without a transform or main camera nothing moves.
 */
#include "Scripts/Common/Components/UI/EfficientUtility.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/GComponent.h"

void EfficientUtility::UpdateUIPosition(ui::GObject* uiObj, float x, float y, float z) {
    if (const render::Camera* camera = render::Camera::GetMain()) {
        UpdateUIPosition(*camera, uiObj, {x, y, z});
    }
}

void EfficientUtility::UpdateUIPosition(const render::Camera& camera, ui::GObject* uiObj,
                                        const glm::vec3& point) {
    if (!uiObj || uiObj->IsDisposed() || !uiObj->GetParent()) {
        return;
    }
    const glm::vec3 screen = camera.WorldToScreenPoint(point);
    // The screen's origin is at the bottom, the stage's at the top.
    const glm::vec2 stage{screen.x, static_cast<float>(engine::ScreenInfo::Current().height) - screen.y};
    // On a screen 1080 high, a screen y of 200 has become a stage y of 880; SetPosition works in
    // the parent's space, hence this conversion.
    const glm::vec2 local = uiObj->GetParent()->GlobalToLocal(stage);
    uiObj->SetIgnoreFlipPosition(true);
    uiObj->SetPosition(local.x, local.y);
}

void EfficientUtility::UpdateUIPosition(ui::GObject* uiObj, const engine::Transform* followTrans) {
    if (!followTrans) {
        return;
    }
    const glm::vec3 position = followTrans->GetPosition();
    UpdateUIPosition(uiObj, position.x, position.y, position.z);
}
