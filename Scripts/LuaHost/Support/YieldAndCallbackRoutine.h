#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Routine.h"
#include "Scripts/LuaHost/Support/RoutineRunner.h"

#include <functional>

// Two steps: wait for toYield (a nested sequence runs as its own routine on the same runner),
// then call the callback once.
class YieldAndCallbackRoutine : public engine::RoutineSteps {
public:
    YieldAndCallbackRoutine(RoutineRunner& runner, RoutineRunner::Yieldable toYield,
                            std::function<void()> callback)
        : toYield(std::move(toYield)), callback(std::move(callback)), runner(&runner) {}

    engine::Wait Step() override;

private:
    // Step counter values.
    static constexpr int kStart = 0;
    static constexpr int kWaitingForSequence = 1;
    static constexpr int kWaitingForObject = 2;
    static constexpr int kFinished = -1;

    engine::Wait WaitForObject();

    RoutineRunner::Yieldable toYield;
    std::function<void()> callback;
    engine::Ref<RoutineRunner> runner;
    engine::Wait current;
    int state = kStart;
};
