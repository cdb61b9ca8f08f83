/*
 * Drives World by hand, one RunFrame at a time, and checks the order of work within a frame, the
 * clocks, the carry-over of fixed steps and changes to the hook list while it is being run. The
 * phase test gathers its evidence in the fixture's journal, written by a component, its coroutine
 * and the phase hooks; the other tests read Time or count in locals. Hooks capture by reference,
 * so tests that add them remove them before returning.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"

#include <stdexcept>

using namespace engine;
using Journal = std::vector<std::string>;

namespace {
class PhaseProbe : public Recorder {
public:
    // Each wait moves the code after it to another part of the frame: the first note comes after
    // Update, the second after rendering. The loop never ends by itself, so it makes one pass per
    // frame.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
            co_await EndOfFrame();
            Note("endOfFrameRoutine");
        }
    }
};
} // namespace

using FrameLoop = EngineTest;

TEST_F(FrameLoop, PhasesRunInFrameOrder) {
    auto* probe = SceneObject::Create("p")->AddComponent<PhaseProbe>();
    probe->journal = &journal;
    probe->tag = "c";
    probe->StartRoutine(probe->Loop());
    // Registered in reverse: the frame's order is fixed, not the order of registration.
    const FramePhase phases[] = {FramePhase::EndOfFrame, FramePhase::Render,    FramePhase::Animation,
                                 FramePhase::Animators,  FramePhase::Timelines, FramePhase::Input,
                                 FramePhase::FixedStep,  FramePhase::Dispatch};
    const char* names[] = {"endOfFrame", "render", "tweensAndClocks", "animators",
                           "timelines",  "input",  "fixed",           "dispatch"};
    std::vector<int> ids;
    for (size_t i = 0; i < std::size(phases); ++i)
        ids.push_back(
            World::AddPhaseHook(phases[i], [&, name = names[i]](float, float) { journal.push_back(name); }));
    World::RunFrame(0.01f); // Start runs here
    journal.clear();
    Dispatcher::Post([&] { journal.push_back("posted"); });
    // The fixed step is 0.02 s: 0.01 s kept from the first frame plus 0.01 s now makes exactly one
    // FixedUpdate.
    World::RunFrame(0.01f);
    for (int id : ids)
        World::RemovePhaseHook(id);
    EXPECT_EQ(journal, (Journal{"posted", "dispatch", "c:FixedUpdate", "fixed", "input", "c:Update",
                                "c:routine", "timelines", "animators", "tweensAndClocks", "c:LateUpdate",
                                "render", "c:endOfFrameRoutine", "endOfFrame"}));
    journal.clear();
    // A further 0.001 s is too little for a fixed step, and the hooks are gone, so only the
    // component's own notes remain.
    World::RunFrame(0.001f);
    EXPECT_EQ(journal, (Journal{"c:Update", "c:routine", "c:LateUpdate", "c:endOfFrameRoutine"}));
}

TEST_F(FrameLoop, TimeIsScaledCappedAndDrivenByFrames) {
    Time::SetTimeScale(0.5f);
    World::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::GetFrameCount(), 1u);
    Time::SetTimeScale(1.0f);
    World::RunFrame(2.0f);
    // The cap applies to scaled time only: the 2 s frame still counts in full in the unscaled
    // clock, 0.1 + 2.0 = 2.1.
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), Time::kDefaultMaximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.05f + Time::kDefaultMaximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 2.1f);
    EXPECT_FLOAT_EQ(Time::GetRealtimeSinceStartup(), 2.1f);
    World::Reset();
    EXPECT_EQ(Time::GetFrameCount(), 0u);
    EXPECT_EQ(Time::GetTime(), 0.0f);
}

TEST_F(FrameLoop, FixedStepsAccumulateAcrossFrames) {
    int steps = 0;
    float seenDelta = 0;
    int id = World::AddPhaseHook(FramePhase::FixedStep, [&](float dt, float) {
        ++steps;
        // During a fixed step GetDeltaTime reports the step length, not the length of the frame.
        seenDelta = Time::GetDeltaTime();
        EXPECT_FLOAT_EQ(dt, 0.02f);
    });
    const struct {
        float dt;
        int total;
    } frames[] = {{0.05f, 2}, {0.05f, 5}, {0.01f, 5}, {0.0f, 5}, {0.01f, 6}};
    for (const auto& frame : frames) {
        World::RunFrame(frame.dt);
        EXPECT_EQ(steps, frame.total) << "after a frame of " << frame.dt;
    }
    EXPECT_FLOAT_EQ(seenDelta, 0.02f);
    Time::SetTimeScale(0.0f);
    World::RunFrame(1.0f);
    EXPECT_EQ(steps, 6);
    World::RemovePhaseHook(id);
}

TEST_F(FrameLoop, HookChangesDuringAPhaseTakeEffectNextFrame) {
    int first = 0;
    int added = 0;
    int second = 0;
    int secondId = 0;
    std::vector<int> ids;
    ids.push_back(World::AddPhaseHook(FramePhase::Animation, [&](float, float) {
        if (++first == 1) {
            // Captured by reference, since secondId is assigned only after this hook is
            // registered. The removed hook must not run even in the current frame, while the one
            // added below waits for the next.
            World::RemovePhaseHook(secondId);
            ids.push_back(World::AddPhaseHook(FramePhase::Animation, [&](float, float) { ++added; }));
        }
    }));
    secondId = World::AddPhaseHook(FramePhase::Animation, [&](float, float) { ++second; });
    ids.push_back(
        World::AddPhaseHook(FramePhase::Animation, [](float, float) { throw std::runtime_error("x"); }));
    World::RunFrame(0.01f);
    World::RunFrame(0.01f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
    for (int id : ids)
        World::RemovePhaseHook(id);
}
