#pragma once

#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenTarget.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace tween {

// One running interpolation. Created by TweenManager::To; every setter returns the tween so calls chain.
// Float, 2-, 3- and 4-component tweens share this type; a colour tween is a 4-component tween (r, g, b, a).
// Defaults: linear ease, no delay, no target, unscaled time.
class Tween {
public:
    using UpdateCallback = std::function<void(Tween&)>;
    using CompleteCallback = std::function<void(Tween&)>;

    enum class State { Running, Completed, Killed };

    Tween(glm::vec4 from, glm::vec4 to, int components, float duration);

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    Tween& SetTarget(TweenTarget value);
    // True (the default): advances with unscaled frame time. False: with scaled frame time.
    Tween& SetIgnoreTimeScale(bool value);
    // Called on every step after the delay with the new value, including the final step.
    Tween& OnUpdate(UpdateCallback callback);
    // Called once when the tween reaches its end, or is killed with completion.
    Tween& OnComplete(CompleteCallback callback);

    float Value() const { return value.x; }
    glm::vec2 Vector2() const { return glm::vec2(value); }
    glm::vec3 Vector3() const { return glm::vec3(value); }
    glm::vec4 Vector4() const { return value; }
    float EasedProgress() const { return easedProgress; }
    int Components() const { return components; }

    float Duration() const { return duration; }
    float Delay() const { return delay; }
    Ease GetEase() const { return ease; }
    TweenTarget Target() const { return target; }
    bool IgnoresTimeScale() const { return ignoreTimeScale; }
    State GetState() const { return state; }
    bool IsRunning() const { return state == State::Running; }

    // Ends the tween. With complete, it first jumps to its end value (one last update) and completes.
    // Safe from inside the tween's own callbacks; a tween that has ended ignores it.
    void Kill(bool complete = false);

    // Advances by dt seconds of the time this tween runs on.
    void Step(float dt);

private:
    void ApplyProgress(float progress);
    void Complete();
    void Invoke(const std::function<void(Tween&)>& callback);
    void ReleaseCallbacks();

    glm::vec4 from;
    glm::vec4 to;
    glm::vec4 value;
    int components;
    float duration;
    float delay = 0.0f;
    float elapsed = 0.0f;
    float easedProgress = 0.0f;
    Ease ease = Ease::Linear;
    TweenTarget target;
    bool ignoreTimeScale = true;
    State state = State::Running;
    UpdateCallback onUpdate;
    CompleteCallback onComplete;
};

} // namespace tween
