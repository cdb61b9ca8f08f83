/*
 * Builds the Wait values and moves control between a coroutine, its nested children and the
 * RoutineRunner that drives them. Awaiting a Wait stores it in the runner and returns to whoever
 * resumed the coroutine. Awaiting a Routine makes the child the runner's current coroutine, and
 * the child's end makes the parent current again.
 */
#include "Platform/Engine/Routine.h"

#include "Platform/Engine/RoutineRunner.h"

namespace engine {

namespace {
Wait Make(Wait::Kind kind, float seconds = 0.0f) {
    Wait wait;
    wait.kind = kind;
    wait.seconds = seconds;
    return wait;
}
} // namespace

Wait NextFrame() {
    return Make(Wait::Kind::NextFrame);
}

Wait Seconds(float seconds) {
    return Make(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(float seconds) {
    return Make(Wait::Kind::RealSeconds, seconds);
}

Wait Until(std::function<bool()> condition) {
    Wait wait = Make(Wait::Kind::Until);
    wait.condition = std::move(condition);
    return wait;
}

Wait EndOfFrame() {
    return Make(Wait::Kind::EndOfFrame);
}

Wait Operation(const AsyncOperation& operation) {
    // Aliasing constructor: points at the operation without owning it.
    return Operation(std::shared_ptr<const AsyncOperation>(std::shared_ptr<void>(), &operation));
}

Wait Operation(std::shared_ptr<const AsyncOperation> operation) {
    Wait wait = Make(Wait::Kind::Operation);
    wait.operation = std::move(operation);
    return wait;
}

// Returning the parent's handle resumes it within the same RoutineRunner::Resume call. The
// finished child stays suspended here, so NestedAwaiter::await_resume can still read its error.
std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    auto& promise = self.promise();
    if (promise.parent) {
        promise.runner->current = promise.parent;
        return promise.parent;
    }
    promise.runner->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> self) {
    self.promise().runner->SetWait(std::move(wait));
}

// The awaiter owns the child's frame, so destroying a suspended parent also frees the children
// nested below it.
Routine::promise_type::NestedAwaiter::~NestedAwaiter() {
    if (child)
        child.destroy();
}

std::coroutine_handle<>
Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> self) {
    auto& childPromise = child.promise();
    // Sharing the runner lets a wait at any nesting depth reach the same SetWait.
    childPromise.runner = self.promise().runner;
    childPromise.parent = self;
    childPromise.runner->current = child;
    return child;
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, self-assignment would destroy the frame and keep a dangling handle.
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

} // namespace engine
