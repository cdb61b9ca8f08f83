#pragma once

#include "Scripts/Common/Components/Camera/SteppedSwipeGesture.h"

// A swipe the scripts put on a UI object of their own: it follows the first finger only and starts
// once the finger is the drag sensitivity away from where it went down on x or y. Its end is the
// toolkit's own, which follows the touch that began.
class MapSwipeGesture : public SteppedSwipeGesture {
public:
    explicit MapSwipeGesture(ui::GObject& host) : SteppedSwipeGesture(host) {}

protected:
    void HandleTouchBegin(ui::EventContext& context) override;
    void HandleTouchMove(ui::EventContext& context) override;

private:
    static bool IsFirstFinger(const ui::EventContext& context);
};
