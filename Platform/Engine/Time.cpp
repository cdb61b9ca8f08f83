/*
 * Keeps one process-wide set of clocks that moves only when a frame begins or a fixed step is
 * taken. BeginFrame advances the frame clocks and adds the scaled delta to an accumulator, which
 * TakeFixedStep then pays out in whole steps. Between BeginFixedStep and EndFixedStep,
 * GetDeltaTime, GetUnscaledDeltaTime and GetTime answer with fixed-step values.
 */
#include "Platform/Engine/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    uint64_t frameCount = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = Time::kDefaultMaximumDeltaTime;
    float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    bool inFixedStep = false;
};

Clock& State() {
    static Clock clock;
    return clock;
}

// Steps are summed in doubles; this keeps 0.1 + 0.1 from missing a 0.02 step by a rounding.
constexpr double kStepSlack = 1e-9;
} // namespace

float Time::GetDeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::GetUnscaledDeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().unscaledDeltaTime;
}
float Time::GetTime() {
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
}
float Time::GetUnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::GetFixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::GetRealtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
uint64_t Time::GetFrameCount() {
    return State().frameCount;
}
float Time::GetTimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
float Time::GetMaximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f)
        State().maximumDeltaTime = seconds;
}
float Time::GetFixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or less is ignored: with such a step TakeFixedStep would never return false, and the
    // frame's step loop would not end.
    if (seconds > 0.0f)
        State().fixedDeltaTime = seconds;
}
double Time::PreciseTime() {
    return State().time;
}
double Time::PreciseRealtime() {
    return State().realtime;
}

void Time::BeginFrame(float dt) {
    auto& clock = State();
    dt = std::max(0.0f, dt);
    ++clock.frameCount;
    clock.unscaledDeltaTime = dt;
    clock.unscaledTime += dt;
    clock.realtime += dt;
    // The cap comes before the scale: dt 0.5 with cap 1/3 and scale 2 gives about 0.667, while the
    // unscaled clocks take the full 0.5.
    clock.deltaTime = std::min(dt, clock.maximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.accumulator += clock.deltaTime;
}

bool Time::TakeFixedStep() {
    auto& clock = State();
    if (clock.accumulator + kStepSlack < clock.fixedDeltaTime)
        return false;
    // The rest carries over: 0.05 with a step of 0.02 gives two steps and keeps 0.01 for the next
    // frame.
    clock.accumulator -= clock.fixedDeltaTime;
    clock.fixedTime += clock.fixedDeltaTime;
    return true;
}

void Time::BeginFixedStep() {
    State().inFixedStep = true;
}
void Time::EndFixedStep() {
    State().inFixedStep = false;
}

void Time::Reset() {
    // The time scale, the cap and the fixed step also go back to their defaults.
    State() = Clock{};
}

} // namespace engine
