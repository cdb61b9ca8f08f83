#pragma once

#include <cstdint>

namespace engine {

// Frame time. Everything is driven by the dt given to World::RunFrame, never by the wall clock.
class Time {
public:
    // Scaled, capped delta of this frame; inside FixedUpdate, the fixed step.
    static float GetDeltaTime();
    static float GetUnscaledDeltaTime();
    static float GetTime();
    static float GetUnscaledTime();
    static float GetFixedTime();
    static float GetRealtimeSinceStartup();
    static uint64_t GetFrameCount();

    static float GetTimeScale();
    static void SetTimeScale(float scale);
    // The cap on one frame's delta (before scaling); default 1/3 s.
    static float GetMaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Default 0.02 s.
    static float GetFixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class World;
    friend struct WorldState;
    friend class RoutineRunner;
    static double PreciseTime();
    static double PreciseRealtime();
    static void BeginFrame(float dt);
    static void BeginFixedStep();
    static void EndFixedStep();
    // Takes one fixed step off the accumulator when a whole one is there.
    static bool TakeFixedStep();
    static void Reset();
};

} // namespace engine
