#include "Scripts/Common/Components/UI/EfficientUtility.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/GComponent.h"

void EfficientUtility::UpdateUIPosition(ui::GObject* uiObj, float x, float y, float z) {
    render::Camera* camera = render::Camera::GetMain();
    if (!camera || !uiObj || uiObj->IsDisposed() || !uiObj->GetParent()) {
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint({x, y, z});
    // The screen's origin is at the bottom, the stage's at the top.
    const glm::vec2 stage{screen.x, static_cast<float>(engine::ScreenInfo::Current().height) - screen.y};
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
