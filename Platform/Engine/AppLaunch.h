#pragma once

#include <functional>

namespace engine {

// What the platform runs once when the app starts: the hooks registered for it, before the splash
// screen is shown and before the first scene loads; then the splash screen.
class AppLaunch {
public:
    // Registers a hook; returns true, so a file can register one while the program initialises.
    static bool AddBeforeSplashScreen(std::function<void()> hook);
    // Main thread. Runs the hooks in registration order (a failing hook is logged and the launch goes
    // on), then shows the splash screen. Later calls do nothing.
    static void Launch();
    static bool HasLaunched();
    // For tests: the next Launch runs the hooks again. Hooks stay registered.
    static void Reset();
};

} // namespace engine
