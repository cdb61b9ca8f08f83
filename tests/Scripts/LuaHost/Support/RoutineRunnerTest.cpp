#include "tests/Scripts/LuaHost/HostFixture.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Stack.h"
#include "Scripts/LuaHost/Support/RoutineRunner.h"

namespace luahosttest {
namespace {

class RoutineRunnerTest : public HostTest {
protected:
    void SetUp() override {
        Script("Root/Main.lua", "return true");
        host = &Start();
        runner = engine::SceneObject::Create("Runner")->AddComponent<RoutineRunner>();
        lua_State* L = host->GetLuaEnv()->State();
        lua::Value<RoutineRunner*>::Push(L, runner);
        lua_setglobal(L, "runner");
        Run(*host, "function Callback() Native.Probe.Record('callback') end");
    }

    static void Frame() { engine::World::RunFrame(0.25f); }

    LuaManager* host = nullptr;
    RoutineRunner* runner = nullptr;
};

TEST_F(RoutineRunnerTest, NothingToWaitForCallsBackOnceInTheNextFrame) {
    Run(*host, "runner:YieldAndCallback(nil, Callback)");
    EXPECT_EQ(Records(), "");
    Frame();
    EXPECT_EQ(Records(), "callback");
    Frame();
    EXPECT_EQ(Records(), "");
}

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
    EXPECT_EQ(Records(), "co1");
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(Records(), "co2,co3,callback");
}

TEST_F(RoutineRunnerTest, AWaitInstructionDelaysTheCallback) {
    runner->YieldAndCallback(engine::Seconds(1.0f), [] { HostTest::Recorded().push_back("callback"); });
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(Records(), "");
    Frame();
    Frame();
    EXPECT_EQ(Records(), "callback");
}

TEST_F(RoutineRunnerTest, AMissingCallbackIsAScriptError) {
    auto error = host->GetLuaEnv()->DoString("runner:YieldAndCallback(nil, nil)", "=test");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("function expected"), std::string::npos) << error->Message();
}

TEST_F(RoutineRunnerTest, ADeactivatedOrDestroyedRunnerNeverCallsBack) {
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
    Run(*host, "runner:YieldAndCallback(nil, function() error('callback broke') end)");
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "callback broke"));
}

} // namespace
} // namespace luahosttest
