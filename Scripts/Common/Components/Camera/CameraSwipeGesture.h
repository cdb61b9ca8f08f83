#pragma once

#include "Scripts/Common/Components/Camera/SteppedSwipeGesture.h"

// The scene camera's swipe on the UI root: it starts once the finger is 5 pixels (straight line)
// from where it went down, so a slow drag starts too, and freezes while more than one finger is down.
class CameraSwipeGesture : public SteppedSwipeGesture {
public:
    explicit CameraSwipeGesture(ui::GObject& host) : SteppedSwipeGesture(host) {}

    static constexpr float kStartDistance = 5.0f;

protected:
    void HandleTouchMove(ui::EventContext& context) override;
};
