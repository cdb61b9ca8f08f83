/*
 * Checks when RoutineRunner::YieldAndCallback calls back for different things to wait for:
 * nothing, nested routines, script coroutines, wait instructions and asset load handles. SetUp
 * starts a host, puts a runner on its own scene object and gives it to Lua as the global runner,
 * next to a Callback function that records its call. The tests step frames of 0.25 s by hand and
 * compare Records, which empties the list as it reads, so each check covers the time since the
 * previous one.
 */
#include "tests/Scripts/LuaHost/HostFixture.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Lua/AssetsLua.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Stack.h"
#include "Scripts/LuaHost/Support/RoutineRunner.h"

namespace luahosttest {
namespace {

class RoutineRunnerTest : public HostTest {
protected:
    void SetUp() override {
        // The static initialiser adds the binder once per process, however many tests run this
        // set-up. It stands before Start so that the host finds the binder when it starts.
        static const bool registered = (LuaManager::AddBinder(assets::BindAssetSystem), true);
        (void)registered;
        Script("Root/Main.lua", "return true");
        host = &Start();
        runner = engine::SceneObject::Create("Runner")->AddComponent<RoutineRunner>();
        lua_State* L = host->GetLuaEnv()->State();
        lua::Value<RoutineRunner*>::Push(L, runner);
        lua_setglobal(L, "runner");
        Run(*host, "function Callback() Native.Probe.Record('callback') end");
    }

    static void Frame() { engine::World::RunFrame(0.25f); }
    // The frame (1 for the next one) in which the callback ran; 0 when it did not within limit frames.
    int FramesUntilCallback(const std::string& toYield, int limit = 12) {
        // toYield is pasted in as Lua source, so the wait object is made by the script at the
        // moment the wait starts.
        Run(*host, "runner:YieldAndCallback(" + toYield + ", Callback)");
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (Records() == "callback")
                return frame;
        }
        return 0;
    }

    // Both are set by SetUp and not owned here; the runner lives and dies with its scene object.
    LuaManager* host = nullptr;
    RoutineRunner* runner = nullptr;
};

TEST_F(RoutineRunnerTest, NothingToWaitForCallsBackOnceInTheNextFrame) {
    Run(*host, "runner:YieldAndCallback(nil, Callback)");
    // Even with nothing to wait for, the callback does not run inside the call itself.
    EXPECT_EQ(Records(), "");
    Frame();
    EXPECT_EQ(Records(), "callback");
    Frame();
    EXPECT_EQ(Records(), "");
}

// Suspends twice between its three records, so a callback that did not wait for the end would land
// among them.
engine::Routine TwoFrames() {
    HostTest::Recorded().push_back("nested 1");
    co_await engine::NextFrame();
    HostTest::Recorded().push_back("nested 2");
    co_await engine::NextFrame();
    HostTest::Recorded().push_back("nested done");
}

TEST_F(RoutineRunnerTest, ANestedSequenceFinishesBeforeTheCallback) {
    runner->YieldAndCallback(TwoFrames(), [] { HostTest::Recorded().push_back("callback"); });
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_EQ(Records(), "nested 1,nested 2,nested done,callback");
}

TEST_F(RoutineRunnerTest, AScriptCoroutineIsANestedSequence) {
    Run(*host, "runner:YieldAndCallback(coroutine.create(function()\n"
               "    for i = 1, 3 do Native.Probe.Record('co' .. i) coroutine.yield() end\n"
               "end), Callback)");
    // The coroutine runs up to its first yield within the call, so co1 is there before any frame.
    EXPECT_EQ(Records(), "co1");
    // Two resumes record co2 and co3 and a third ends the loop; five frames leave room for the
    // callback after that.
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(Records(), "co2,co3,callback");
}

TEST_F(RoutineRunnerTest, AWaitInstructionDelaysTheCallback) {
    runner->YieldAndCallback(engine::Seconds(1.0f), [] { HostTest::Recorded().push_back("callback"); });
    // Three frames add up to 0.75 s, short of the second. The fourth reaches 1.0 s and the fifth
    // is slack.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(Records(), "");
    Frame();
    Frame();
    EXPECT_EQ(Records(), "callback");
}

TEST_F(RoutineRunnerTest, ScriptsPassTheEnginesWaitInstructions) {
    // frame is the expected result of FramesUntilCallback, where 0 means that nothing came within
    // its 12 frames.
    struct Case {
        const char* toYield;
        float timeScale;
        int frame;
    };
    // Frames of 0.25 s: one second is over in the fourth frame after the start.
    const Case cases[] = {
        {"Native.Wait.NextFrame()", 1.0f, 1}, {"Native.Wait.EndOfFrame()", 1.0f, 1},
        {"Native.Wait.Seconds(1)", 1.0f, 4},  {"Native.Wait.Seconds(1)", 0.5f, 8},
        {"Native.Wait.Seconds(1)", 0.0f, 0},  {"Native.Wait.RealSeconds(1)", 0.0f, 4},
        {"Native.Wait.Seconds(-1)", 1.0f, 1},
    };
    for (const Case& c : cases) {
        // Seconds counts scaled time: at scale 0.5 a frame adds 0.125 s, so one second takes 8
        // frames, and at scale 0 it does not end. RealSeconds ignores the scale and still takes 4.
        // A negative wait is over in the next frame.
        engine::Time::SetTimeScale(c.timeScale);
        EXPECT_EQ(FramesUntilCallback(c.toYield), c.frame) << c.toYield << " at time scale " << c.timeScale;
        // The case at scale 0 is still waiting here; without the stop it could call back during a
        // later case and spoil its count. Records then drops whatever is left.
        runner->StopAllRoutines();
        Records();
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(RoutineRunnerTest, AWaitThatCouldNeverEndIsAScriptError) {
    // In Lua 0/0 is NaN and math.huge is infinity. 1e300 is a finite double but far above the
    // largest float, about 3.4e38, so it is refused like the others.
    for (const char* seconds : {"0/0", "math.huge", "-math.huge", "1e300"}) {
        auto error =
            host->GetLuaEnv()->DoString(std::string("Native.Wait.Seconds(") + seconds + ")", "=test");
        ASSERT_TRUE(error) << seconds;
        EXPECT_NE(error->Message().find("finite"), std::string::npos) << error->Message();
    }
}

TEST_F(RoutineRunnerTest, AnAssetLoadHandleCallsBackOnceTheLoadIsDone) {
    // Both handles are globals because the callbacks read them frames later. A failed load ends
    // the wait just as a good one does, so a script has to look at Status to tell them apart.
    Run(*host,
        "handle = Native.AssetSystem.LoadAssetAsync('Main')\n"
        "missing = Native.AssetSystem.LoadAssetAsync('Nowhere')\n"
        "Native.Probe.Record('done at start: ' .. tostring(handle.IsDone))\n"
        "runner:YieldAndCallback(handle, function()\n"
        "    Native.Probe.Record('loaded: ' .. tostring(handle.AssetObject ~= nil) .. ', done: ' .. "
        "tostring(handle.IsDone))\n"
        "end)\n"
        "runner:YieldAndCallback(missing, function()\n"
        "    Native.Probe.Record('failed: ' .. tostring(missing.Status == Native.OperationStatus.Failed))\n"
        "end)");
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(Records(), "done at start: false,loaded: true, done: true,failed: true");
}

TEST_F(RoutineRunnerTest, TheHandleIsGivenBackWhenTheScriptAndTheWaitLetGo) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    ASSERT_NE(package, nullptr);
    // The counts below are relative to this one, since the package may already have handles in
    // use.
    const size_t before = package->HandleCount();
    // The script drops its handle at once: the wait keeps it until the load is done.
    Run(*host, "runner:YieldAndCallback(Native.AssetSystem.LoadAssetAsync('Main'), Callback)\n"
               "collectgarbage()");
    EXPECT_EQ(package->HandleCount(), before + 1);
    Frame();
    Frame();
    EXPECT_EQ(Records(), "callback");
    // The binding lets go of the argument in its next tick.
    host->GetLuaEnv()->Tick();
    Run(*host, "collectgarbage()");
    EXPECT_EQ(package->HandleCount(), before);

    // The global held still refers to this handle, so it is the explicit Release in the callback
    // that gives it back, without a garbage collection.
    Run(*host, "held = Native.AssetSystem.LoadAssetAsync('Main')\n"
               "runner:YieldAndCallback(held, function() held:Release() end)");
    Frame();
    Frame();
    EXPECT_EQ(package->HandleCount(), before);
}

TEST_F(RoutineRunnerTest, AHandleReleasedWhileItLoadsEndsTheWait) {
    // The release comes before any frame has run. The handle then reports itself done and failed,
    // which lets the wait end instead of hanging.
    Run(*host, "early = Native.AssetSystem.LoadAssetAsync('Main')\n"
               "runner:YieldAndCallback(early, function()\n"
               "    Native.Probe.Record('ended: ' .. tostring(early.IsDone) .. ', failed: ' .. "
               "tostring(early.Status == Native.OperationStatus.Failed))\n"
               "end)\n"
               "early:Release()");
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(Records(), "ended: true, failed: true");
}

TEST_F(RoutineRunnerTest, AMissingCallbackIsAScriptError) {
    // The first nil is a valid thing to wait for; the second is refused as a callback, and the
    // error reaches the script within the call.
    auto error = host->GetLuaEnv()->DoString("runner:YieldAndCallback(nil, nil)", "=test");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("function expected"), std::string::npos) << error->Message();
}

TEST_F(RoutineRunnerTest, ADeactivatedOrDestroyedRunnerNeverCallsBack) {
    // The first wait is cut off by a frame spent inactive, the second by destroying the object
    // before its frame comes. runner must not be used after DestroyImmediate.
    Run(*host, "runner:YieldAndCallback(nil, Callback)");
    runner->GetSceneObject().SetActive(false);
    Frame();
    runner->GetSceneObject().SetActive(true);
    Run(*host, "runner:YieldAndCallback(nil, Callback)");
    engine::Object::DestroyImmediate(&runner->GetSceneObject());
    Frame();
    Frame();
    EXPECT_EQ(Records(), "");
}

TEST_F(RoutineRunnerTest, AFailingCallbackIsLogged) {
    // The callback runs in a later frame, when no script caller is left to receive the error, so
    // it has to go to the log.
    Run(*host, "runner:YieldAndCallback(nil, function() error('callback broke') end)");
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "callback broke"));
}

} // namespace
} // namespace luahosttest
