#include "Scripts/Common/Components/Camera/CameraSwipeGesture.h"

#include "Platform/UI/Stage.h"

#include <glm/geometric.hpp>

void CameraSwipeGesture::HandleTouchMove(ui::EventContext& context) {
    if (!touchBegan || !context.inputEvent || ui::Stage::Instance().GetTouchCount() > 1)
        return;
    const glm::vec2 point = LocalPoint(context);
    // Tested before the last point moves, so small steps add up to the start distance.
    if (!started && glm::distance(point, startPoint) < kStartDistance)
        return;
    Advance(point, context);
}
