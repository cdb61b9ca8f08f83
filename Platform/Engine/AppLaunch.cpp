/*
 * Collects start-up hooks and runs them once, followed by the splash screen.
 */
#include "Platform/Engine/AppLaunch.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/GuardedCall.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/SplashScreen.h"

#include <vector>

namespace engine {
namespace {

struct Launch {
    std::vector<std::function<void()>> hooks;
    bool launched = false;
};

// Built on first use: hooks register while other files initialise.
Launch& TheLaunch() {
    static Launch launch;
    return launch;
}

} // namespace

bool AppLaunch::AddBeforeSplashScreen(std::function<void()> hook) {
    TheLaunch().hooks.push_back(std::move(hook));
    return true;
}

void AppLaunch::Launch() {
    ENGINE_ASSERT_MAIN_THREAD();
    auto& launch = TheLaunch();
    if (launch.launched)
        return;
    // Set before the hooks run, so a hook that calls Launch returns at once instead of starting
    // over.
    launch.launched = true;
    // Iterating over a copy lets a hook register another without invalidating the loop. The new
    // one waits for a launch after Reset.
    const auto hooks = launch.hooks;
    for (const auto& hook : hooks)
        RunGuarded(texts::kLaunchHookFailed, hook);
    SplashScreen::Begin();
}

bool AppLaunch::HasLaunched() {
    return TheLaunch().launched;
}

void AppLaunch::Reset() {
    TheLaunch().launched = false;
}

} // namespace engine
