/*
 * Turns polled engine input into UI events, one step at a time. Update picks real touches or the
 * mouse, which is treated as a touch, and then handles the wheel; both paths feed Begin, Move and
 * End, which maintain the touches list. These three hit-test before they send, so touchTarget and
 * lastPosition are current when listeners run. Begin and end events climb from the object where
 * the touch began through its ancestors, while moves go straight to the capturers recorded during
 * the begin; the stage gets its turn last.
 */
#include "Platform/Engine/Input.h"
#include "Platform/UI/Stage.h"
#include "Platform/UI/UITexts.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int kMouseTouchId = 0;
constexpr int kMouseButton = 0;

bool Contains(const std::vector<std::shared_ptr<GObject>>& chain, const GObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const auto& each) { return each.get() == object; });
}

// The object and its ancestors, held while their listeners run.
std::vector<std::shared_ptr<GObject>> ChainOf(GObject* initiator) {
    // Built in full before any listener runs, so a listener that reparents an object does not
    // change who is visited. A null initiator gives an empty chain.
    std::vector<std::shared_ptr<GObject>> chain;
    for (GObject* object = initiator; object; object = object->GetParent()) {
        if (auto held = object->weak_from_this().lock())
            chain.push_back(std::move(held));
    }
    return chain;
}

// A report without a real position (the input gave NaN or infinity) tells nothing about the finger.
bool IsFinite(glm::vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

void Stage::Update() {
    // Finger touches left over when the engine reports none must still go through UpdateTouches,
    // which ends them as lost; UpdateMouse looks up the mouse id alone.
    if (!engine::Input::GetTouches().empty() || (!mouseDriven && !touches.empty()))
        UpdateTouches();
    else
        UpdateMouse();
    UpdateWheel();
}

void Stage::UpdateTouches() {
    // A finger may carry the same id 0 as the mouse. Ending the mouse touch first keeps that
    // finger from being read as its continuation.
    if (mouseDriven) {
        // Real touches take over from the mouse.
        if (!touches.empty())
            End(kMouseTouchId, touches.front().position);
        mouseDriven = false;
    }
    const auto engineTouches = engine::Input::GetTouches();
    for (const auto& touch : engineTouches) {
        const glm::vec2 position = ScreenToStage(touch.position);
        const bool down = Find(touch.fingerId) != nullptr;
        switch (touch.phase) {
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // The phase alone does not decide: a finger not yet known begins here even when it is
            // reported as moved or stationary, for example after a begin with a non-finite
            // position was dropped.
            if (down)
                Move(touch.fingerId, position);
            else
                Begin(touch.fingerId, position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (down)
                End(touch.fingerId, position);
            break;
        }
    }
    // A touch the engine no longer reports has ended where it was last seen.
    std::vector<std::pair<int, glm::vec2>> lost;
    // Lost touches are collected first because End erases from this list, which would invalidate
    // the loop.
    for (const auto& touch : touches) {
        const bool reported =
            std::any_of(engineTouches.begin(), engineTouches.end(),
                        [&](const engine::Touch& each) { return each.fingerId == touch.id; });
        if (!reported)
            lost.emplace_back(touch.id, touch.position);
    }
    for (const auto& [id, position] : lost)
        End(id, position);
}

void Stage::UpdateMouse() {
    const glm::vec2 position = ScreenToStage(engine::Input::GetMousePosition());
    const bool down = Find(kMouseTouchId) != nullptr;
    if (!down && engine::Input::GetMouseButtonDown(kMouseButton)) {
        mouseDriven = true;
        Begin(kMouseTouchId, position);
    } else if (down) {
        Move(kMouseTouchId, position);
    }
    // A check of its own, not an else, so a press and release within one step sends both begin and
    // end.
    if (Find(kMouseTouchId) && !engine::Input::GetMouseButton(kMouseButton))
        End(kMouseTouchId, position);
    // Also covers a Begin that was refused for a non-finite position and left no touch behind.
    if (touches.empty())
        mouseDriven = false;
}

void Stage::UpdateWheel() {
    const float scroll = engine::Input::GetMouseScrollDelta().y;
    const glm::vec2 position = ScreenToStage(engine::Input::GetMousePosition());
    if (scroll == 0.0f || !std::isfinite(scroll) || !IsFinite(position))
        return;
    InputEvent input;
    input.position = position;
    input.touchId = kMouseTouchId;
    // The sign is reversed: a scroll of 1 is sent as a delta of -1.
    input.mouseWheelDelta = -scroll;
    GObject* hit = HitTest(input.position);
    touchTarget = hit->weak_from_this();
    lastPosition = input.position;
    lastTouchId = kMouseTouchId;
    Bubble(std::string(texts::EventMouseWheel), hit, input, -1);
}

Stage::TouchState* Stage::Find(int id) {
    auto found =
        std::find_if(touches.begin(), touches.end(), [id](const TouchState& t) { return t.id == id; });
    return found == touches.end() ? nullptr : &*found;
}

void Stage::Track(TouchState& touch, glm::vec2 position) {
    touch.position = position;
    lastPosition = position;
    lastTouchId = touch.id;
    // The hit test returns the root at least, so the result can be dereferenced.
    touchTarget = HitTest(position)->weak_from_this();
}

void Stage::Begin(int id, glm::vec2 position) {
    // Not down yet: a later report begins it.
    if (!IsFinite(position))
        return;
    TouchState touch;
    touch.id = id;
    touch.beginPosition = position;
    Track(touch, position);
    touch.target = touchTarget;
    // The touch has to be listed before the begin is sent, because DispatchChain looks it up there
    // to record captures.
    touches.push_back(std::move(touch));
    InputEvent input{position, id, 0.0f};
    Bubble(std::string(texts::EventTouchBegin), touchTarget.lock().get(), input, id);
}

void Stage::Move(int id, glm::vec2 position) {
    TouchState* touch = Find(id);
    // A resting finger sends no moves.
    if (!touch || touch->position == position || !IsFinite(position))
        return;
    Track(*touch, position);
    touch->moved = true;
    // The cancel is never undone: at the default distance of 50, a finger that strays 60 away and
    // comes back still gives no click.
    if (glm::distance(position, touch->beginPosition) > clickCancelDistance)
        touch->clickCancelled = true;
    InputEvent input{position, id, 0.0f};
    EventContext context;
    context.type = texts::EventTouchMove;
    context.initiator = touch->target.lock().get();
    context.inputEvent = &input;
    // Copied because listeners may change the touches list, which would invalidate both the
    // pointer and its captures.
    const auto captures = touch->captures;
    for (const auto& weak : captures) {
        if (auto capturer = weak.lock())
            capturer->DispatchEvent(context);
    }
    SendToStage(context);
}

void Stage::End(int id, glm::vec2 position) {
    TouchState* found = Find(id);
    if (!found)
        return;
    Track(*found, IsFinite(position) ? position : found->position);
    // Work goes on with a copy, while the entry itself stays listed until the last line so that
    // GetTouchCount still includes this finger during its end and click.
    const TouchState touch = *found;
    const auto target = touch.target.lock();
    const auto under = touchTarget.lock();
    InputEvent input{touch.position, id, 0.0f};

    EventContext context;
    context.type = texts::EventTouchEnd;
    context.initiator = target.get();
    context.inputEvent = &input;
    const auto chain = ChainOf(target.get());
    DispatchChain(context, chain, -1);
    // Capturers that are also in the chain are left out so they do not receive the end twice.
    for (const auto& weak : touch.captures) {
        auto capturer = weak.lock();
        if (capturer && !Contains(chain, capturer.get()))
            capturer->DispatchEvent(context);
    }
    SendToStage(context);

    // Decided after the end listeners have run, so a target they disposed gets no click. Pressing
    // a button and releasing over its child label counts; pressing the label and releasing over
    // the button outside it does not.
    const bool click = !touch.clickCancelled && target && !target->IsDisposed() && under &&
                       under->IsSelfOrDescendantOf(target.get());
    if (click)
        Bubble(std::string(texts::EventClick), target.get(), input, -1);
    std::erase_if(touches, [id](const TouchState& each) { return each.id == id; });
}

void Stage::Bubble(const std::string& type, GObject* initiator, const InputEvent& input, int touchId) {
    EventContext context;
    context.type = type;
    context.initiator = initiator;
    context.inputEvent = &input;
    DispatchChain(context, ChainOf(initiator), touchId);
    SendToStage(context);
}

void Stage::DispatchChain(EventContext& context, const std::vector<std::shared_ptr<GObject>>& chain,
                          int touchId) {
    for (const auto& object : chain) {
        // Cleared per object so that a capture request is credited to the object whose listener
        // made it.
        context.captureRequested = false;
        object->DispatchEvent(context);
        if (context.captureRequested && touchId >= 0) {
            // Looked up anew each time, since a listener may have changed the list.
            if (TouchState* touch = Find(touchId))
                touch->captures.push_back(object);
        }
        if (context.propagationStopped)
            break;
    }
}

void Stage::SendToStage(EventContext& context) {
    // A stop made on the way up ends the climb but must not carry over to the stage.
    context.propagationStopped = false;
    DispatchEvent(context);
}

} // namespace ui
