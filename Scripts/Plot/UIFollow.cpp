/*
 * Places a UI view each frame where the main camera sees the parent object, in LateUpdate so that
 * movement made in the frame's updates is already included.
 */
#include "Scripts/Plot/UIFollow.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UIPanel.h"

void UIFollow::Start() {
    engine::Transform& own = GetTransform();
    // Clears the object's own world position and rotation, so the parent's place reaches the view
    // only through the computed screen point.
    own.SetPosition(glm::vec3(0.0f));
    own.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    target = own.GetParent();
    panel = GetComponent<ui::UIPanel>();
    view = panel ? panel->GetUI() : nullptr;
}

void UIFollow::LateUpdate() {
    render::Camera* camera = render::Camera::GetMain();
    ui::GComponent* shown = view.Get();
    engine::Transform* followed = target.Get();
    if (!camera || !shown || !followed || !panel)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(followed->GetPosition());
    const float height = static_cast<float>(engine::ScreenInfo::Current().height);
    // Screen points count y from the bottom, the UI from the top: with a height of 1080, a y of
    // 200 becomes 880. GlobalToLocal then converts to the panel's own coordinates.
    const glm::vec2 local = panel->GetContainer().GlobalToLocal({screen.x, height - screen.y});
    shown->SetPosition(local.x, local.y);
}
