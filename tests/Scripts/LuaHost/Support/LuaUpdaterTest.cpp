/*
 * Runs small Lua main scripts through the host and checks how engine frames drive their global
 * Update, LateUpdate and FixedUpdate functions. Each test stores a script, starts the host, runs
 * frames and then reads what the script recorded through Native.Probe, or the error lines in the
 * log. Time scale and fixed step are static engine settings, so a test that changes one puts it
 * back before it ends.
 */
#include "tests/Scripts/LuaHost/HostFixture.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"
#include "Scripts/LuaHost/Support/LuaUpdater.h"

namespace luahosttest {
namespace {

class LuaUpdaterTest : public HostTest {
protected:
    // The script is stored before the host starts and OnInit is called here, so callers get a host
    // that is ready for its first frame.
    LuaManager& StartWith(const std::string& main) {
        Script("Root/Main.lua", main);
        LuaManager& host = Start();
        host.OnInit();
        return host;
    }
};

TEST_F(LuaUpdaterTest, OnlyTheDefinedFunctionIsCalledWithBothFrameTimes) {
    StartWith("function Update(dt, unscaled) Native.Probe.Record(dt .. ':' .. unscaled) end");
    // At half speed the 0.25 s frame gives dt = 0.25 * 0.5 = 0.125, while the unscaled time stays
    // 0.25. These are exact binary fractions, so their text has no rounding noise.
    engine::Time::SetTimeScale(0.5f);
    engine::World::RunFrame(0.25f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Records(), "0.125:0.25");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(LuaUpdaterTest, FixedStepsUpdateAndLateUpdateRunInFrameOrder) {
    StartWith("function Update() Native.Probe.Record('update') end\n"
              "function LateUpdate(...) Native.Probe.Record('late' .. select('#', ...)) end\n"
              "function FixedUpdate(step) Native.Probe.Record('fixed:' .. step) end");
    // A 0.25 s frame holds 0.25 / 0.125 = 2 fixed steps, hence the two fixed records in the second
    // frame.
    engine::Time::SetFixedDeltaTime(0.125f);
    // Fixed steps come before the frame's Start calls, so a new forwarder joins them a frame later.
    engine::World::RunFrame(0.25f);
    // Reading the records also empties them, so the next check sees the second frame alone.
    EXPECT_EQ(Records(), "update,late0");
    engine::World::RunFrame(0.25f);
    engine::Time::SetFixedDeltaTime(engine::Time::kDefaultFixedDeltaTime);
    EXPECT_EQ(Records(), "fixed:0.125,fixed:0.125,update,late0");
}

TEST_F(LuaUpdaterTest, AFailingFunctionLogsOneLinePerFrameAndStaysBound) {
    // The counter makes each frame's message different, and the function sits on the script's
    // second line, which gives the "Main:2:" prefix.
    StartWith("calls = 0\nfunction Update() calls = calls + 1 error('broken ' .. calls) end");
    LuaManager& host = *LuaManager::Instance();
    for (int frame = 0; frame < 3; ++frame) {
        engine::World::RunFrame(0.02f);
    }
    EXPECT_EQ(host.GetLuaEnv()->Global().GetNumber("calls"), 3.0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "LuaUpdater.Update: Main:2: broken 3\nstack traceback:"));
}

TEST_F(LuaUpdaterTest, ErrorObjectsAndDisposedEnvironmentsAreReportedNotFollowed) {
    LuaManager& host = StartWith("function Update() error({}) end");
    engine::World::RunFrame(0.02f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LuaUpdater.Update: (error object is a table value)"));
    // The updater outlives the environment it calls into, so the next frame has to report that
    // instead of entering Lua.
    host.GetLuaEnv()->Dispose();
    engine::World::RunFrame(0.02f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LuaUpdater.Update: the Lua environment is disposed"));
}

TEST_F(LuaUpdaterTest, AfterOnDisposeNothingIsCalled) {
    LuaManager& host = StartWith("function Update() Native.Probe.Record('update') end\n"
                                 "function LateUpdate() Native.Probe.Record('late') end\n"
                                 "function FixedUpdate() Native.Probe.Record('fixed') end");
    host.GetComponent<LuaUpdater>()->OnDispose();
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Records(), "");
}

TEST_F(LuaUpdaterTest, AGlobalThatIsNotAFunctionCountsAsAbsentAndIsLoggedOnce) {
    // Two frames run but one error is expected, so the complaint is not repeated per frame, and
    // LateUpdate is still called in both.
    StartWith("Update = 5\nfunction LateUpdate() Native.Probe.Record('late') end");
    engine::World::RunFrame(0.02f);
    engine::World::RunFrame(0.02f);
    EXPECT_EQ(Records(), "late,late");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "global Update is not a function"));
}

} // namespace
} // namespace luahosttest
