/*
 * Keeps up to two captured touches and turns the gap between them into a scale relative to the gap
 * at the start. A begin fills the finger list, a move updates one finger's position and then the
 * numbers, and an end takes its finger out. The started flag decides whether moves and ends send
 * events.
 */
#include "Platform/UI/PinchGesture.h"

#include "Platform/UI/UITexts.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace ui {

namespace {
constexpr size_t kFingers = 2;
}

PinchGesture::PinchGesture(GObject& host) : Gesture(host, texts::PinchGestureName) {}

void PinchGesture::HandleTouchBegin(EventContext& context) {
    // A third finger or an id already held is turned away before the capture, so the list never
    // exceeds two entries or repeats an id.
    if (!context.inputEvent || fingers.size() >= kFingers || Find(context.inputEvent->touchId))
        return;
    fingers.push_back({context.inputEvent->touchId, context.inputEvent->position});
    context.CaptureTouch();
    if (fingers.size() < kFingers)
        return;
    startDistance = Distance();
    scale = 1.0f;
    delta = 0.0f;
    started = true;
    Send(texts::EventPinchBegin, context.inputEvent);
}

void PinchGesture::HandleTouchMove(EventContext& context) {
    Finger* finger = context.inputEvent ? Find(context.inputEvent->touchId) : nullptr;
    if (!finger)
        return;
    finger->position = context.inputEvent->position;
    if (!started)
        return;
    // Fingers that began 100 apart and are now 150 apart give 1.5; after a scale of 1.2, delta is
    // 0.3.
    const float now = startDistance > 0.0f ? Distance() / startDistance : 1.0f;
    delta = now - scale;
    scale = now;
    Send(texts::EventPinchAction, context.inputEvent);
}

void PinchGesture::HandleTouchEnd(EventContext& context) {
    if (!context.inputEvent || !Find(context.inputEvent->touchId))
        return;
    const int id = context.inputEvent->touchId;
    // The finger still down stays listed, so the next touch pairs with it and begins a new pinch
    // with its own start distance.
    std::erase_if(fingers, [id](const Finger& each) { return each.id == id; });
    if (!started)
        return;
    started = false;
    Send(texts::EventPinchEnd, context.inputEvent);
}

void PinchGesture::Forget() {
    fingers.clear();
    started = false;
}

PinchGesture::Finger* PinchGesture::Find(int id) {
    auto found =
        std::find_if(fingers.begin(), fingers.end(), [id](const Finger& each) { return each.id == id; });
    return found == fingers.end() ? nullptr : &*found;
}

float PinchGesture::Distance() const {
    return fingers.size() < kFingers ? 0.0f : glm::distance(fingers[0].position, fingers[1].position);
}

} // namespace ui
