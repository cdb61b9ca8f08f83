#pragma once

#include "Platform/UI/SwipeGesture.h"

// Base of the camera's swipe variants, which test their start threshold before the last point
// moves and then share one move step.
class SteppedSwipeGesture : public ui::SwipeGesture {
public:
    explicit SteppedSwipeGesture(ui::GObject& host) : ui::SwipeGesture(host) {}

protected:
    // Follows the point and sends begin (the first time) and move.
    void Advance(glm::vec2 point, const ui::EventContext& context);
};
