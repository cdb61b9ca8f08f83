/*
 * Drives one routine, either a coroutine chain or a step machine, from wait to wait. Resume runs
 * it up to its next wait, which arrives through SetWait and is turned into the earliest frame and
 * time to go on. IsReady then tests those limits, and Resume is meant to follow once it returns
 * true. An escaping exception ends the routine through Fail, which logs it.
 */
#include "Platform/Engine/RoutineRunner.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/WorldState.h"

#include <fmt/format.h>

namespace engine {
namespace {
// Frame time is summed in steps; a little slack keeps Seconds(0.3) at 3 frames of 0.1.
constexpr double kTimeSlack = 1e-6;
} // namespace

// The routine must hold a coroutine, because its promise is accessed here. Member order matters
// too: top is declared before current, which copies it.
RoutineRunner::RoutineRunner(Component& component, Routine routine)
    : owner(&component), ownerRef(&component), top(routine.Release()), current(top) {
    top.promise().runner = this;
}

RoutineRunner::RoutineRunner(Component& component, std::unique_ptr<RoutineSteps> stepMachine)
    : owner(&component), ownerRef(&component), steps(std::move(stepMachine)) {}

RoutineRunner::~RoutineRunner() {
    // Only top is destroyed by hand; nested frames belong to awaiters inside their parents' frames
    // and go with them.
    if (top)
        top.destroy();
}

void RoutineRunner::Resume() {
    running = true;
    if (steps) {
        try {
            Wait next = steps->Step();
            if (next.kind == Wait::Kind::Done)
                finished = true;
            else
                SetWait(std::move(next));
        } catch (const std::exception& e) {
            Fail(e.what());
        } catch (...) {
            Fail(texts::kUnknownError);
        }
    } else {
        // The innermost coroutine is resumed, not top. It may finish and let its parents run on,
        // so current can differ afterwards.
        current.resume();
        // A nested error climbs through the parents first; only one that none of them caught ends
        // up in top's promise.
        if (top.done() && top.promise().error) {
            try {
                std::rethrow_exception(top.promise().error);
            } catch (const std::exception& e) {
                Fail(e.what());
            } catch (...) {
                Fail(texts::kUnknownError);
            }
        }
    }
    running = false;
}

void RoutineRunner::Fail(std::string_view what) {
    finished = true;
    // The owner may be gone by now, so it is dereferenced only while ownerRef still holds;
    // otherwise both names stay empty.
    std::string typeName = ownerRef ? DemangledName(typeid(*owner)) : std::string();
    std::string objectName = ownerRef ? owner->GetSceneObject().GetName() : std::string();
    LogSink::Write(LogType::Exception,
                   fmt::format(fmt::runtime(texts::kRoutineFailed), typeName, objectName, what));
}

void RoutineRunner::SetWait(Wait next) {
    wait = std::move(next);
    auto& world = WorldState::Get();
    uint64_t frame = Time::GetFrameCount();
    // In frame 10, an EndOfFrame wait set before the end-of-frame phase is due in frame 10; set
    // during that phase or outside a frame, it is due in frame 11.
    if (wait.kind == Wait::Kind::EndOfFrame)
        readyFrame = world.inFrame && !world.endOfFrameStarted ? frame : frame + 1;
    else
        readyFrame = frame + 1;
    if (wait.kind == Wait::Kind::Seconds)
        readyTime = Time::PreciseTime() + wait.seconds;
    else if (wait.kind == Wait::Kind::RealSeconds)
        readyTime = Time::PreciseRealtime() + wait.seconds;
}

bool RoutineRunner::IsReady(bool endOfFrame) {
    // EndOfFrame waits pass only in the end-of-frame check and other kinds only in the routine
    // phase, so neither check can pick up the other's waits.
    if ((wait.kind == Wait::Kind::EndOfFrame) != endOfFrame || Time::GetFrameCount() < readyFrame)
        return false;
    switch (wait.kind) {
    case Wait::Kind::Seconds:
        return Time::PreciseTime() + kTimeSlack >= readyTime;
    case Wait::Kind::RealSeconds:
        return Time::PreciseRealtime() + kTimeSlack >= readyTime;
    case Wait::Kind::Until:
        try {
            return !wait.condition || wait.condition();
        } catch (const std::exception& e) {
            Fail(e.what());
        } catch (...) {
            Fail(texts::kUnknownError);
        }
        // A condition that threw has already ended the routine in Fail, so it must not be reported
        // as ready.
        return false;
    case Wait::Kind::Operation:
        return !wait.operation || wait.operation->IsDone();
    default:
        return true;
    }
}

} // namespace engine
