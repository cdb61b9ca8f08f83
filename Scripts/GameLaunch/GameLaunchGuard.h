#pragma once

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"

#include <exception>
#include <string_view>

// Runs one start-up step whose services may throw (the SDK bridge, the analytics SDK, the Lua host):
// a failure is logged and start-up goes on. Returns whether the step ran through.
template <class F> bool RunLaunchStep(std::string_view step, F&& run) {
    try {
        run();
        return true;
    } catch (const std::exception& failure) {
        Logger::LogError(game_launch_texts::kStepFailed, step, failure.what());
    }
    return false;
}
