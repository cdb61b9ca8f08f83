#pragma once

namespace engine {

enum class SplashState { NotShown, Showing, FadingOut, Finished };
enum class SplashStopBehavior { StopImmediate, FadeOut };

// The engine's splash screen at start-up. The app launch shows it; it stays for kShowSeconds of
// unscaled frame time unless it is stopped first. Stop and the state may be used from any thread.
class SplashScreen {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.5f;

    // Main thread. Shows the splash screen, unless it was stopped before (then it is never shown) or
    // has been shown already.
    static void Begin();
    // A stop before Begin keeps it from showing; fading out a splash screen that does not show ends it.
    static void Stop(SplashStopBehavior behavior);
    static SplashState GetState();
    static bool IsFinished() { return GetState() == SplashState::Finished; }
    // For tests: not shown again, its frame hook removed.
    static void Reset();
};

} // namespace engine
