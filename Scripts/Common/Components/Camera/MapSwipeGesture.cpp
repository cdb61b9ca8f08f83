/*
 * Lets only touch id 0 begin and move the swipe, and holds the start back until the drag threshold
 * is reached.
 */
#include "Scripts/Common/Components/Camera/MapSwipeGesture.h"

#include "Platform/UI/Stage.h"

#include <cmath>

bool MapSwipeGesture::IsFirstFinger(const ui::EventContext& context) {
    return context.inputEvent && context.inputEvent->touchId == 0;
}

void MapSwipeGesture::HandleTouchBegin(ui::EventContext& context) {
    if (IsFirstFinger(context))
        BeginTouch(context);
}

void MapSwipeGesture::HandleTouchMove(ui::EventContext& context) {
    if (!touchBegan || !IsFirstFinger(context))
        return;
    const glm::vec2 point = LocalPoint(context);
    if (!started) {
        // Tested before the last point moves, so small steps add up to the threshold.
        const glm::vec2 pending = point - lastPoint;
        const float threshold = ui::Stage::Instance().GetDragThreshold();
        // Each axis is tested alone: with a threshold of 10, a move of (9, 9) does not start the
        // swipe but (10, 0) does.
        if (std::abs(pending.x) < threshold && std::abs(pending.y) < threshold)
            return;
    }
    Advance(point, context);
}
