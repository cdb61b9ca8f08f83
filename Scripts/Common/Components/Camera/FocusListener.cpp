/*
 * Casts a ray through the screen centre at this object's own box in LateUpdate, and calls back
 * only when the answer differs from the last one.
 */
#include "Scripts/Common/Components/Camera/FocusListener.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"

#include <glm/geometric.hpp>

void FocusListener::Start() {
    box = GetComponent<physics::BoxCollider>();
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    // Measured once, in whole pixels: a width of 1081 gives 540.
    screenCentre = {static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2)};
}

void FocusListener::LateUpdate() {
    const render::Camera* main = render::Camera::GetMain();
    if (!main || !box)
        return;
    const glm::vec3 origin = main->GetTransform().GetPosition();
    lastRay = main->ScreenPointToRay(glm::vec3(screenCentre, 0.0f));
    lastHit = physics::RaycastHit();
    // The ray ends at the object's distance from the camera, so a box surface farther away than
    // that is not hit.
    lastResult = box->Raycast(lastRay, lastHit, glm::distance(origin, GetTransform().GetPosition()));
    if (lastResult == isFocusInBox)
        return;
    // Stored before the callback runs, so the callback already reads the new state.
    isFocusInBox = lastResult;
    const auto& callback = lastResult ? FocusEnter : FocusLeave;
    if (callback)
        callback();
}
