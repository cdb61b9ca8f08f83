/*
 * Waits for the stored yieldable, then runs the callback on the following step. A nested sequence
 * is started on the runner and polled by id, while a wait, an operation or the next frame is
 * returned directly.
 */
#include "Scripts/LuaHost/Support/YieldAndCallbackRoutine.h"

engine::Wait YieldAndCallbackRoutine::Step() {
    switch (state) {
    case kStart:
        state = kFinished;
        if (auto* sequence = std::get_if<engine::Routine>(&toYield)) {
            const engine::RoutineId id = runner->StartRoutine(std::move(*sequence));
            // A runner that no longer exists also ends this wait.
            current = engine::Until([owner = runner, id] { return !owner || !owner->IsRoutineRunning(id); });
            state = kWaitingForSequence;
        } else {
            current = WaitForObject();
            state = kWaitingForObject;
        }
        return current;
    case kWaitingForSequence:
    case kWaitingForObject:
        // Set before the callback, so a step during or after it cannot call it twice.
        state = kFinished;
        callback();
        return engine::Wait::Finished();
    default:
        return engine::Wait::Finished();
    }
}

engine::Wait YieldAndCallbackRoutine::WaitForObject() {
    if (auto* wait = std::get_if<engine::Wait>(&toYield)) {
        return *wait;
    }
    auto* operation = std::get_if<std::shared_ptr<const engine::AsyncOperation>>(&toYield);
    if (operation && *operation) {
        return engine::Operation(*operation);
    }
    return engine::NextFrame();
}
