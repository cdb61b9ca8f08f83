#pragma once

#include "Platform/Engine/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineRunner;

using RoutineId = uint64_t;

// What a routine waits for before it goes on. Every wait but EndOfFrame resumes at the earliest
// in the next frame's routine phase; EndOfFrame resumes at the end of the current frame.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, EndOfFrame, Operation, Done };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    std::function<bool()> condition;
    std::shared_ptr<const AsyncOperation> operation;

    // Ends a step machine.
    static Wait Finished() {
        Wait done;
        done.kind = Kind::Done;
        return done;
    }
};

Wait NextFrame();
// Scaled game time.
Wait Seconds(float seconds);
// Unscaled time, driven by frames like everything else.
Wait RealSeconds(float seconds);
// Checked once per frame in the routine phase.
Wait Until(std::function<bool()> condition);
Wait EndOfFrame();
// Waits without owning the operation: the caller keeps it alive until the wait ends.
Wait Operation(const AsyncOperation& operation);
Wait Operation(std::shared_ptr<const AsyncOperation> operation);

// A resumable routine: a C++20 coroutine. It does nothing until a component starts it (or
// another routine awaits it); its frame is freed with this object.
class Routine {
public:
    struct promise_type {
        RoutineRunner* runner = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> self);
            void await_resume() const noexcept {}
        };
        struct NestedAwaiter {
            std::coroutine_handle<promise_type> child;
            ~NestedAwaiter();
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self);
            void await_resume() const;
        };

        WaitAwaiter await_transform(Wait wait) { return WaitAwaiter{std::move(wait)}; }
        WaitAwaiter await_transform(const AsyncOperation& operation) {
            return WaitAwaiter{Operation(operation)};
        }
        template <class Op>
        requires std::is_base_of_v<AsyncOperation, Op>
            WaitAwaiter await_transform(std::shared_ptr<Op> operation) {
            return WaitAwaiter{Operation(std::shared_ptr<const AsyncOperation>(std::move(operation)))};
        }
        NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter{child.Release()}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return !handle || handle.done(); }
    Handle Release() noexcept { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// An explicit step machine for routines whose exact steps matter (a step counter, a named
// state): each Step call runs one step and says what to wait for before the next one.
class RoutineSteps {
public:
    virtual ~RoutineSteps() = default;
    virtual Wait Step() = 0;
};

} // namespace engine
