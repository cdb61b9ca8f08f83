#pragma once

#include "Platform/UI/Gesture.h"

#include <glm/vec2.hpp>

#include <vector>

namespace ui {

// Two fingers on the host (each captured at its begin). It begins when the second finger is down,
// then each move sends an action with scale = finger distance ÷ the distance at the begin (1 when the
// fingers began on one point) and delta = the change since the last action; it ends when either
// finger lifts.
class PinchGesture : public Gesture {
public:
    // Use Gesture::Create.
    explicit PinchGesture(GObject& host);

    float GetScale() const { return scale; }
    float GetDelta() const { return delta; }
    bool IsStarted() const { return started; }

protected:
    void HandleTouchBegin(EventContext& context) override;
    void HandleTouchMove(EventContext& context) override;
    void HandleTouchEnd(EventContext& context) override;
    void Forget() override;

private:
    struct Finger {
        int id;
        glm::vec2 position;
    };
    Finger* Find(int id);
    float Distance() const;

    std::vector<Finger> fingers;
    float startDistance = 0.0f;
    float scale = 1.0f;
    float delta = 0.0f;
    bool started = false;
};

} // namespace ui
