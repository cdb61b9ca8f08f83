/*
 * Packs the awaited thing and its callback into one routine object and starts it.
 */
#include "Scripts/LuaHost/Support/RoutineRunner.h"

#include "Scripts/LuaHost/Support/YieldAndCallbackRoutine.h"

void RoutineRunner::YieldAndCallback(Yieldable toYield, std::function<void()> callback) {
    StartRoutine(std::make_unique<YieldAndCallbackRoutine>(*this, std::move(toYield), std::move(callback)));
}
