/*
 * Advances one interpolation and runs its callbacks. Step adds up time until the delay is used up,
 * then hands the progress to ApplyProgress, which eases it, stores the value and calls the update
 * callback; at full progress Complete follows. Kill ends a running tween early and, on request,
 * takes the same path with progress 1. A callback may end the tween it receives, so the state is
 * checked again after each update.
 */
#include "Platform/Tween/Tween.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Tween/TweenTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace tween {

Tween::Tween(glm::vec4 from, glm::vec4 to, int components, float duration)
    : from(from), to(to), value(from), components(components), duration(std::max(duration, 0.0f)) {}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetTarget(TweenTarget value) {
    target = value;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool value) {
    ignoreTimeScale = value;
    return *this;
}

Tween& Tween::OnUpdate(UpdateCallback callback) {
    // An ended tween takes no new callback: Step and Kill return early by then, so nothing would
    // release its captures.
    if (state == State::Running) {
        onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(CompleteCallback callback) {
    if (state == State::Running) {
        onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Step(float dt) {
    if (state != State::Running) {
        return;
    }
    elapsed += std::max(dt, 0.0f);
    if (elapsed < delay) {
        return;
    }
    // Time beyond the delay counts at once: delay 1, duration 2 and elapsed 2 give progress 0.5. A
    // zero duration goes straight to 1 and avoids the division.
    const float progress = duration > 0.0f ? std::min((elapsed - delay) / duration, 1.0f) : 1.0f;
    ApplyProgress(progress);
    if (state == State::Running && progress >= 1.0f) {
        Complete();
    }
    ReleaseCallbacks();
}

void Tween::Kill(bool complete) {
    if (state != State::Running) {
        return;
    }
    if (complete) {
        ApplyProgress(1.0f);
        if (state == State::Running) {
            Complete();
        }
    } else {
        state = State::Killed;
    }
    ReleaseCallbacks();
}

void Tween::ApplyProgress(float progress) {
    easedProgress = Evaluate(ease, progress);
    // The end value is copied, not computed, so rounding cannot leave the tween slightly off its
    // target.
    value = progress >= 1.0f ? to : from + (to - from) * easedProgress;
    if (!onUpdate) {
        return;
    }
    // Run from a local so the callback may replace or drop this tween's callbacks while it runs.
    UpdateCallback callback = std::move(onUpdate);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test below.
    onUpdate = nullptr;
    Invoke(callback);
    if (state == State::Running && !onUpdate) {
        onUpdate = std::move(callback);
    }
}

void Tween::Complete() {
    // Set before the callback runs, so that a Kill from inside it returns at once.
    state = State::Completed;
    // Moved out first: the callback runs once, even when it kills this tween again.
    CompleteCallback callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) {
        Invoke(callback);
    }
}

void Tween::Invoke(const std::function<void(Tween&)>& callback) {
    try {
        callback(*this);
    } catch (const std::exception& e) {
        // The exception ends here and does not reach the caller's loop. A failing completion
        // callback also turns Completed into Killed.
        state = State::Killed;
        engine::LogSink::Write(engine::LogType::Exception, fmt::format(texts::CallbackFailed, e.what()));
    } catch (...) {
        state = State::Killed;
        engine::LogSink::Write(engine::LogType::Exception,
                               fmt::format(texts::CallbackFailed, texts::UnknownFailure));
    }
}

// An ended tween lets go of its callbacks and what they capture; a running callback is a local copy.
void Tween::ReleaseCallbacks() {
    if (state != State::Running) {
        onUpdate = nullptr;
        onComplete = nullptr;
    }
}

} // namespace tween
