#pragma once

#include "Platform/UI/Gesture.h"

#include <glm/vec2.hpp>

namespace ui {

// A one-finger swipe on its host, in the host's local space. It follows the touch that began on the
// host (captured there), starts once the latest move covers the stage's drag threshold on x or y, and
// sends begin, move and end. Its velocity (pixels per second) is smoothed: after a pause of k frames
// beyond the first (k = (now − last move) × 60 − 1 > 1) it decays by 0.833^k, then each move blends
// the new sample in with weight clamp01(10 × dt). Moves are ignored while more than one finger is on
// the stage. Variants override the touch handlers and reuse the steps below.
class SwipeGesture : public Gesture {
public:
    // Use Gesture::Create.
    explicit SwipeGesture(GObject& host);

    glm::vec2 GetStartPoint() const { return startPoint; }
    glm::vec2 GetLastPoint() const { return lastPoint; }
    glm::vec2 GetDelta() const { return delta; }
    glm::vec2 GetVelocity() const { return velocity; }
    glm::vec2 GetPosition() const { return position; }
    float GetLastMoveTime() const { return lastMoveTime; }
    bool IsStarted() const { return started; }
    bool IsTouchBegan() const { return touchBegan; }
    int GetTouchId() const { return touchId; }
    // Snapping rounds deltas (and the final velocity) half to even.
    bool GetSnapping() const { return snapping; }
    void SetSnapping(bool value) { snapping = value; }

    static constexpr float kPauseDecay = 0.833f;

protected:
    void HandleTouchBegin(EventContext& context) override;
    void HandleTouchMove(EventContext& context) override;
    void HandleTouchEnd(EventContext& context) override;
    void Forget() override;

    // The touch's point in the host's local space.
    glm::vec2 LocalPoint(const EventContext& context) const;
    // Begin: both points at the touch, clocks and sums reset, the touch captured.
    void BeginTouch(EventContext& context);
    // The move step: delta from the last point (snapped; false when snapping leaves nothing), velocity
    // decay and blend, last move time, position and last point.
    bool Follow(glm::vec2 point);
    // The end step: the last delta added, the velocity decayed (and snapped), not started.
    void FinishTouch(glm::vec2 point);
    void DecayVelocity(float now);
    glm::vec2 Snap(glm::vec2 value) const;
    void SendBegin(const EventContext& context);
    void SendMove(const EventContext& context);
    void SendEnd(const EventContext& context);

    glm::vec2 startPoint{0.0f};
    glm::vec2 lastPoint{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 velocity{0.0f};
    glm::vec2 position{0.0f};
    float lastMoveTime = 0.0f;
    bool started = false;
    bool touchBegan = false;
    bool snapping = false;
    int touchId = -1;
};

} // namespace ui
