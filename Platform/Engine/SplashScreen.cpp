/*
 * Runs the splash screen as a small state machine with an atomic state and a clock advanced by a
 * frame hook. Begin moves it to Showing and adds the hook; Advance ends the showing or the fade
 * when its time is up. Stop may come from any thread, so it changes only the state and leaves the
 * clock and hook to the main thread.
 */
#include "Platform/Engine/SplashScreen.h"

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/World.h"

#include <atomic>

namespace engine {
namespace {

struct Splash {
    std::atomic<SplashState> state{SplashState::NotShown};
    // Main thread only.
    int hook = 0;
    float elapsed = 0.0f;
    // The state that elapsed is being counted for.
    SplashState timed = SplashState::NotShown;
};

Splash& TheSplash() {
    // Initialization of a local static is thread-safe, which matters because Stop may be the first
    // caller.
    static Splash splash;
    return splash;
}

void EndHook(Splash& splash) {
    if (splash.hook != 0)
        World::RemovePhaseHook(splash.hook);
    splash.hook = 0;
}

// Times the showing and the fade in unscaled frame time; each starts its clock when it begins.
void Advance(float unscaledDt) {
    Splash& splash = TheSplash();
    SplashState state = splash.state.load();
    // Stop does not touch the clock, so a new state is noticed here. With frames of 0.25 seconds,
    // a fade ends in the second frame that sees it.
    if (state != splash.timed) {
        splash.timed = state;
        splash.elapsed = 0.0f;
    }
    splash.elapsed += unscaledDt;
    const float limit =
        state == SplashState::Showing ? SplashScreen::kShowSeconds : SplashScreen::kFadeSeconds;
    // The exchange fails if Stop changed the state after it was loaded, so a fade requested at
    // that moment is not overwritten.
    if ((state == SplashState::Showing || state == SplashState::FadingOut) && splash.elapsed >= limit)
        splash.state.compare_exchange_strong(state, SplashState::Finished);
    // Read again because Stop may also have finished the splash, and it leaves the hook for this
    // call to remove.
    if (splash.state.load() == SplashState::Finished)
        EndHook(splash);
}

} // namespace

void SplashScreen::Begin() {
    ENGINE_ASSERT_MAIN_THREAD();
    Splash& splash = TheSplash();
    SplashState expected = SplashState::NotShown;
    if (!splash.state.compare_exchange_strong(expected, SplashState::Showing))
        return;
    splash.timed = SplashState::Showing;
    splash.elapsed = 0.0f;
    splash.hook =
        World::AddPhaseHook(FramePhase::Dispatch, [](float, float unscaledDt) { Advance(unscaledDt); });
}

void SplashScreen::Stop(SplashStopBehavior behavior) {
    std::atomic<SplashState>& state = TheSplash().state;
    SplashState current = state.load();
    while (current != SplashState::Finished) {
        const bool fades = behavior == SplashStopBehavior::FadeOut && current == SplashState::Showing;
        if (current == SplashState::FadingOut && behavior == SplashStopBehavior::FadeOut)
            return;
        // A failed exchange reloads current, and the loop decides again from the new state.
        // FadeOut gives FadingOut only from Showing; from NotShown it gives Finished, which makes
        // a later Begin do nothing.
        if (state.compare_exchange_weak(current, fades ? SplashState::FadingOut : SplashState::Finished))
            return;
    }
}

SplashState SplashScreen::GetState() {
    return TheSplash().state.load();
}

void SplashScreen::Reset() {
    Splash& splash = TheSplash();
    EndHook(splash);
    splash.state = SplashState::NotShown;
    splash.timed = SplashState::NotShown;
    splash.elapsed = 0.0f;
}

} // namespace engine
