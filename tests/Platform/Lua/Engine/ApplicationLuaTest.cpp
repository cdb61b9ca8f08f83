/*
 * Lets scripts quit the application and read its data folder, then checks the effect on the
 * engine. The world, the exit status, the preferences path and the application info are reached
 * through static functions, so state could pass from one test to the next unless it is reset.
 */
#include "Platform/Lua/Engine/ApplicationLua.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "tests/Platform/Lua/LuaFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Counts the quit notifications sent to a component, so a test can see that listeners hear of the
// quit exactly once.
class QuitCounter : public engine::Component {
public:
    int quits = 0;

protected:
    void OnApplicationQuit() override { ++quits; }
};

class ApplicationLuaTest : public lua::test::LuaTest {
protected:
    void SetUp() override {
        // Quitting saves the preferences; they go to the test's own folder.
        engine::Preferences::SetFilePath((folder / "preferences.json").string());
        lua::ApplicationBinding::Register(env);
    }
    // Clears the quitting world and the stored status, which would otherwise still be set when the
    // next test starts.
    void TearDown() override {
        engine::World::Reset();
        lua::ApplicationBinding::Reset();
    }

    testsupport::TempDir folder;
};

TEST_F(ApplicationLuaTest, QuitWithAStatusEndsTheRunAndKeepsTheStatus) {
    auto* counter = engine::SceneObject::Create("listener")->AddComponent<QuitCounter>();
    Run("Native.Application.Quit(3)");
    EXPECT_TRUE(engine::World::IsQuitting());
    EXPECT_EQ(counter->quits, 1);
    EXPECT_EQ(lua::ApplicationBinding::ExitCode(), 3);
}

TEST_F(ApplicationLuaTest, QuitWithoutAStatusMeansANormalEnd) {
    // The first call stores 3, so reading 0 afterwards proves that a call without a status
    // overwrites it.
    Run("Native.Application.Quit(3)");
    Run("Native.Application.Quit()");
    EXPECT_TRUE(engine::World::IsQuitting());
    EXPECT_EQ(lua::ApplicationBinding::ExitCode(), 0);
}

TEST_F(ApplicationLuaTest, AStatusThatIsNoIntegerIsAScriptError) {
    // The argument must be refused before anything quits, as the check of IsQuitting below
    // confirms.
    EXPECT_NE(Fails("Native.Application.Quit('soon')"), "");
    EXPECT_NE(Fails("Native.Application.Quit(1.5)"), "");
    EXPECT_FALSE(engine::World::IsQuitting());
}

TEST_F(ApplicationLuaTest, ScriptsReadThePersistentDataFolder) {
    engine::AppInfo::Current().persistentDataPath = folder.Path().string();
    Run("path = Native.Application.persistentDataPath");
    EXPECT_EQ(Global("path").AsString(), folder.Path().string());
    // The path was changed on shared application info, so it is put back here.
    engine::AppInfo::Reset();
}

} // namespace
