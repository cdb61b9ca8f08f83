#pragma once

#include <functional>

namespace engine {

// The platform's worker threads for short tasks that touch no main-thread state. Tasks start in the
// order they were handed over; an exception from a task is logged. The workers start on first use and
// are joined when the process ends.
class TaskPool {
public:
    static void Run(std::function<void()> task);
    // Blocks until every task handed over so far has ended (tests, shutdown).
    static void WaitIdle();
};

} // namespace engine
