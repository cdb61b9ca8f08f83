/*
 * Follows one touch in the host's local space and reports it as a swipe. The handlers decide when
 * to act, and BeginTouch, Follow and FinishTouch do the arithmetic before events are sent, so
 * listeners read current values. touchBegan means a touch is being followed, started that its
 * begin event has gone out.
 */
#include "Platform/UI/SwipeGesture.h"

#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Stage.h"
#include "Platform/UI/UITexts.h"

#include <cmath>

namespace ui {
namespace {

float Now() {
    return engine::Time::GetUnscaledTime();
}

} // namespace

SwipeGesture::SwipeGesture(GObject& host) : Gesture(host, texts::SwipeGestureName) {}

void SwipeGesture::HandleTouchBegin(EventContext& context) {
    if (touchBegan || !context.inputEvent)
        return;
    BeginTouch(context);
}

void SwipeGesture::HandleTouchMove(EventContext& context) {
    if (!touchBegan || !context.inputEvent || context.inputEvent->touchId != touchId ||
        Stage::Instance().GetTouchCount() > 1)
        return;
    // Runs before the threshold test and moves lastPoint on, so the test sees this step alone:
    // with a threshold of 10, two steps of 6 do not start a swipe, one of 12 does.
    if (!Follow(LocalPoint(context)))
        return;
    if (!started) {
        const float threshold = Stage::Instance().GetDragThreshold();
        if (std::abs(delta.x) < threshold && std::abs(delta.y) < threshold)
            return;
        SendBegin(context);
    }
    SendMove(context);
}

void SwipeGesture::HandleTouchEnd(EventContext& context) {
    if (!touchBegan || !context.inputEvent || context.inputEvent->touchId != touchId)
        return;
    // Cleared even when no swipe started, so a plain tap leaves the gesture ready for the next
    // touch.
    touchBegan = false;
    if (!started)
        return;
    FinishTouch(LocalPoint(context));
    SendEnd(context);
}

void SwipeGesture::Forget() {
    touchBegan = false;
    started = false;
}

glm::vec2 SwipeGesture::LocalPoint(const EventContext& context) const {
    GObject* owner = GetHost();
    const glm::vec2 stagePoint = context.inputEvent ? context.inputEvent->position : glm::vec2(0.0f);
    return owner ? owner->GlobalToLocal(stagePoint) : stagePoint;
}

void SwipeGesture::BeginTouch(EventContext& context) {
    touchId = context.inputEvent ? context.inputEvent->touchId : 0;
    startPoint = lastPoint = LocalPoint(context);
    lastMoveTime = Now();
    started = false;
    velocity = delta = position = glm::vec2(0.0f);
    touchBegan = true;
    context.CaptureTouch();
}

bool SwipeGesture::Follow(glm::vec2 point) {
    delta = Snap(point - lastPoint);
    // lastPoint stays put here, so tiny steps add up: 0.4 rounds to nothing, but 0.8 from the same
    // point gives 1.
    if (snapping && delta == glm::vec2(0.0f))
        return false;
    const float now = Now();
    // Has to come before lastMoveTime is updated, as the pause is measured from it.
    DecayVelocity(now);
    // A frame without time carries no speed sample.
    const float dt = engine::Time::GetUnscaledDeltaTime();
    // A dt of 0.02 gives the new sample a weight of 0.2; from 0.1 upwards it replaces the old
    // velocity entirely.
    if (dt > 0.0f)
        velocity += (delta / dt - velocity) * engine::math::Clamp01(10.0f * dt);
    lastMoveTime = now;
    position += delta;
    lastPoint = point;
    return true;
}

void SwipeGesture::FinishTouch(glm::vec2 point) {
    started = false;
    delta = Snap(point - lastPoint);
    position += delta;
    // The release adds no speed sample; holding still before lifting just lowers the velocity.
    DecayVelocity(Now());
    velocity = Snap(velocity);
}

void SwipeGesture::DecayVelocity(float now) {
    // A pause of 0.1 s gives k = 5 and leaves about 40% of the velocity; up to two frames at 60
    // per second change nothing.
    const float k = (now - lastMoveTime) * 60.0f - 1.0f;
    if (k > 1.0f)
        velocity *= std::pow(kPauseDecay, k);
}

glm::vec2 SwipeGesture::Snap(glm::vec2 value) const {
    return snapping ? glm::vec2(engine::math::RoundHalfEven(value.x), engine::math::RoundHalfEven(value.y))
                    : value;
}

void SwipeGesture::SendBegin(const EventContext& context) {
    started = true;
    Send(texts::EventSwipeBegin, context.inputEvent);
}

void SwipeGesture::SendMove(const EventContext& context) {
    Send(texts::EventSwipeMove, context.inputEvent);
}

void SwipeGesture::SendEnd(const EventContext& context) {
    Send(texts::EventSwipeEnd, context.inputEvent);
}

} // namespace ui
