/*
 * Sends begin ahead of the first move, and nothing when Follow turns the point down.
 */
#include "Scripts/Common/Components/Camera/SteppedSwipeGesture.h"

void SteppedSwipeGesture::Advance(glm::vec2 point, const ui::EventContext& context) {
    if (!Follow(point))
        return;
    if (!started)
        SendBegin(context);
    SendMove(context);
}
