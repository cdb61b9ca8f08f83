#pragma once

#include <glm/vec2.hpp>

#include <any>
#include <string>

namespace ui {

class EventDispatcher;
class GObject;

// The touch or wheel behind an event: stage position (pixels, y down), the touch id (0 for the
// mouse) and the wheel delta (positive when the wheel turns towards the user).
struct InputEvent {
    glm::vec2 position{0.0f, 0.0f};
    int touchId = 0;
    float mouseWheelDelta = 0.0f;
};

// What a listener receives: the dispatcher it listens on, the event name and its data. Touch events
// also carry the object they started on (initiator) and their input; a touch-begin listener may
// capture the touch for its dispatcher, which then receives the touch's moves and its end.
struct EventContext {
    EventDispatcher* sender = nullptr;
    std::string type;
    std::any data;
    GObject* initiator = nullptr;
    const InputEvent* inputEvent = nullptr;

    void CaptureTouch() { captureRequested = true; }
    // Ends the bubbling after the current dispatcher.
    void StopPropagation() { propagationStopped = true; }

    bool captureRequested = false;
    bool propagationStopped = false;
};

} // namespace ui
