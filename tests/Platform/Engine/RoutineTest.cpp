/*
 * Tests routines, which are coroutines or step machines that a component starts and that the world
 * resumes frame by frame. Host's coroutines write a line after each wait, and the tests compare
 * those lines with the number of frames run. A routine runs up to its first wait inside
 * StartRoutine, and later parts run inside World::RunFrame. The rest covers nested routines and
 * their exceptions, the ways of stopping a routine, and the release of its coroutine frame.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"

#include <memory>
#include <stdexcept>

using namespace engine;

namespace {
// Finishes when the test sets the flag by hand, so the frame of completion is known exactly.
struct FakeOperation : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
};

// Flips a flag when the routine frame that holds it is freed.
struct FrameGuard {
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

class Host : public Component {
public:
    std::vector<std::string> steps;

    // Both references are kept in the coroutine frame, so the operation and the flag must outlive
    // the routine.
    Routine Waits(FakeOperation& operation, bool& flag) {
        steps.push_back("begin");
        co_await NextFrame();
        steps.push_back("frame " + std::to_string(Time::GetFrameCount()));
        co_await Seconds(0.3f);
        steps.push_back("seconds " + std::to_string(Time::GetFrameCount()));
        co_await RealSeconds(0.2f);
        steps.push_back("real " + std::to_string(Time::GetFrameCount()));
        co_await Until([&] { return flag; });
        steps.push_back("until " + std::to_string(Time::GetFrameCount()));
        co_await operation;
        steps.push_back("operation " + std::to_string(Time::GetFrameCount()));
    }

    Routine Child(int value) {
        co_await NextFrame();
        if (value < 0)
            throw std::runtime_error("negative");
        steps.push_back("child " + std::to_string(value));
    }

    // Has no handler, so an exception from the child passes through here and skips the "parent
    // done" line.
    Routine Parent(int value) {
        co_await Child(value);
        steps.push_back("parent done");
    }

    Routine Catching() {
        try {
            co_await Child(-1);
        } catch (const std::exception& e) {
            steps.push_back(std::string("caught ") + e.what());
        }
    }

    Routine Forever(bool& freed) {
        // Lives in the coroutine frame. The loop never ends, so the guard's destructor can run
        // only when the frame itself is destroyed, which is what the stop tests look for.
        FrameGuard guard{&freed};
        for (;;)
            co_await NextFrame();
    }
};

class CountingSteps : public RoutineSteps {
public:
    explicit CountingSteps(std::vector<int>& seen) : seen(seen) {}
    // Notes the step number before moving on. Calls see 0, 1 and 2, and the third returns
    // Finished, which ends the routine.
    Wait Step() override {
        seen.push_back(step);
        switch (step++) {
        case 0:
            return NextFrame();
        case 1:
            return Seconds(0.05f);
        default:
            return Wait::Finished();
        }
    }

private:
    std::vector<int>& seen;
    int step = 0;
};
} // namespace

using Routines = EngineTest;

TEST_F(Routines, EachWaitResumesAtItsFrame) {
    auto* host = SceneObject::Create("h")->AddComponent<Host>();
    FakeOperation operation;
    bool flag = false;
    // Slows scaled time only: Seconds gains 0.05 for a frame of 0.1, so 0.3 takes 6 frames, while
    // RealSeconds still gains the full 0.1.
    Time::SetTimeScale(0.5f);
    RoutineId id = host->StartRoutine(host->Waits(operation, flag));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    // Loop index n runs frame number n + 1. The flag set at index 10 is therefore seen in frame
    // 11, and the operation finished at index 11 in frame 12.
    for (int frame = 0; frame < 12; ++frame) {
        if (frame == 10)
            flag = true;
        if (frame == 11)
            operation.done = true;
        World::RunFrame(0.1f);
    }
    World::RunFrame(0.1f);
    // Seconds(0.3) at half speed needs 6 frames of 0.1; RealSeconds(0.2) two more.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "frame 1", "seconds 7", "real 9", "until 11",
                                                     "operation 12"}));
    EXPECT_FALSE(host->IsRoutineRunning(id));
}

TEST_F(Routines, NestedRoutineResumesItsParentAndPassesErrorsUp) {
    auto* host = SceneObject::Create("h")->AddComponent<Host>();
    host->StartRoutine(host->Parent(7));
    host->StartRoutine(host->Catching());
    host->StartRoutine(host->Parent(-1));
    // One frame is enough: when a child ends, its parent goes on within the same frame. Of the two
    // failing children, one is caught in Catching and the other escapes its parent, so the log
    // holds one exception.
    World::RunFrame(0.01f);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"child 7", "parent done", "caught negative"}));
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "negative"));
}

TEST_F(Routines, StopWithDeactivationDestroyAndStopCallFreesTheFrame) {
    struct Case {
        const char* name;
        void (*stop)(Host&, RoutineId);
    };
    const Case cases[] = {
        {"deactivate", [](Host& h, RoutineId) { h.GetSceneObject().SetActive(false); }},
        {"destroy", [](Host& h, RoutineId) { Object::Destroy(&h.GetSceneObject()); }},
        {"stop", [](Host& h, RoutineId id) { h.StopRoutine(id); }},
        {"stop all", [](Host& h, RoutineId) { h.StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        auto* host = SceneObject::Create("h")->AddComponent<Host>();
        // After the destroy case the host is gone and must not be called, so a second component
        // asks about the id.
        auto* observer = SceneObject::Create("observer")->AddComponent<Host>();
        bool freed = false;
        RoutineId id = host->StartRoutine(host->Forever(freed));
        World::RunFrame(0.01f);
        EXPECT_TRUE(host->IsRoutineRunning(id)) << c.name;
        c.stop(*host, id);
        // Destroy is deferred, so its routine frame is released during this frame rather than by
        // the stop call.
        World::RunFrame(0.01f);
        EXPECT_TRUE(freed) << c.name;
        EXPECT_FALSE(observer->IsRoutineRunning(id)) << c.name;
        // Clears the world while "freed" is still in scope, so a guard destroyed here writes to a
        // live variable.
        World::Reset();
    }
}

TEST_F(Routines, StartOnInactiveObjectIsRefused) {
    auto* object = SceneObject::Create("h");
    auto* host = object->AddComponent<Host>();
    object->SetActive(false);
    bool freed = false;
    // An id of 0 means that no routine was started.
    EXPECT_EQ(host->StartRoutine(host->Forever(freed)), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

TEST_F(Routines, StepMachineRunsOneStepPerResume) {
    auto* host = SceneObject::Create("h")->AddComponent<Host>();
    std::vector<int> seen;
    RoutineId id = host->StartRoutine(std::make_unique<CountingSteps>(seen));
    EXPECT_EQ(seen, (std::vector<int>{0}));
    World::RunFrame(0.01f);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    // The 0.05 s wait began in the first frame. Three frames of 0.01 bring it to 0.03, still
    // short, and the last frame of 0.02 completes it.
    World::RunFrame(0.01f);
    World::RunFrame(0.01f);
    World::RunFrame(0.01f);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    World::RunFrame(0.02f);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(host->IsRoutineRunning(id));
}
