#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <memory>

namespace engine {

class Component;

// One started routine (a coroutine with its nested ones, or a step machine) and what it waits for.
class RoutineRunner {
public:
    RoutineRunner(Component& owner, Routine routine);
    RoutineRunner(Component& owner, std::unique_ptr<RoutineSteps> steps);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs until the next wait (or the end).
    void Resume();
    // Whether the wait is over at this point of the frame.
    bool IsReady(bool endOfFrame);
    void SetWait(Wait next);

    RoutineId id = 0;
    Component* owner;
    Ref<Component> ownerRef;
    Routine::Handle top;
    Routine::Handle current;
    std::unique_ptr<RoutineSteps> steps;
    Wait wait;
    uint64_t readyFrame = 0;
    double readyTime = 0.0;
    bool running = false;
    bool stopped = false;
    bool finished = false;

private:
    void Fail(std::string_view what);
};

} // namespace engine
