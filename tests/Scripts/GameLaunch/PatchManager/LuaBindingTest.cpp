/*
 * Drives the patch manager from Lua chunks and checks what scripts can read, set and call.
 * Configure binds the manager into the environment, Run executes a chunk and hands back its error
 * text, and the chunks leave their results in Lua globals for Global to read.
 */
#include "tests/Scripts/GameLaunch/PatchManager/PatchTestFixture.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Table.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerLua.h"

namespace fs = std::filesystem;

namespace patchtest {
namespace {

class LuaBindingTest : public PatchManagerTest {
protected:
    void Configure() override { BindPatchManager(environment); }

    // Runs a chunk; returns the error message, empty when it ran.
    std::string Run(const std::string& code) {
        // Lua shows a chunk name that starts with "=" as it stands, without quoting the source.
        auto error = environment.DoString(code, "=test");
        return error ? error->Message() : std::string();
    }
    std::string Global(const std::string& name) { return environment.Global().Get(name).AsString(); }

    lua::Environment environment;
};

TEST_F(LuaBindingTest, ScriptsFollowEventsByNameAndReadTheState) {
    // The chunk reads seen[1] right after SkipUpdate, so the event must reach the handler before
    // that call returns.
    ASSERT_EQ(Run(R"(
        local pm = Native.PatchManager.Instance
        seen = {}
        pm.OnUpdateEvent = function(name) seen[#seen + 1] = name end
        same = pm.OnUpdateEvent ~= nil
        pm:SkipUpdate()
        first = seen[1]
        retry = tostring(pm.CanRetry)
        err = pm.Error
        progress = tostring(pm.UpdateProgress.progress)
        size = tostring(pm.UpdateProgress.sizeToDownload)
        remote = tostring(pm.RemoteVersion)
        pm.ForceUpdate = true
        force = tostring(pm.ForceUpdate)
        simple = tostring(Native.PatchManager.IsSimple)
    )"),
              "");
    EXPECT_EQ(Global("first"), "SkipUpdate");
    // The event went to the script's handler alone; the device recorded nothing.
    EXPECT_EQ(device->events.size(), 0u);
    EXPECT_EQ(Global("retry"), "false");
    EXPECT_EQ(Global("err"), "");
    // Lua prints a float as "0.0" and an integer as "0", so these two lines also fix the number
    // types.
    EXPECT_EQ(Global("progress"), "0.0");
    EXPECT_EQ(Global("size"), "0");
    EXPECT_EQ(Global("remote"), "nil");
    EXPECT_EQ(Global("force"), "true");
    EXPECT_EQ(Global("simple"), PatchManager::GetIsSimple() ? "true" : "false");
    EXPECT_TRUE(manager->GetForceUpdate());
}

TEST_F(LuaBindingTest, AFailingScriptHandlerIsLogged) {
    ASSERT_EQ(Run("Native.PatchManager.Instance.OnUpdateEvent = function() error('boom') end"), "");
    // The event is raised from C++ here, so the script's error must end up in the log instead of
    // coming out of this call.
    manager->SkipUpdate();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "boom"));
}

TEST_F(LuaBindingTest, ClearAllCacheFilesTakesABoolOrNothing) {
    EXPECT_EQ(Run("Native.PatchManager.ClearAllCacheFiles(false)"), "");
    EXPECT_EQ(Run("Native.PatchManager.ClearAllCacheFiles()"), "");
    EXPECT_NE(Run("Native.PatchManager.ClearAllCacheFiles('yes')").find("expects a boolean"),
              std::string::npos);
    // Lua counts 1 as true in a condition, but the binding still refuses it.
    EXPECT_NE(Run("Native.PatchManager.ClearAllCacheFiles(1)").find("expects a boolean"), std::string::npos);
}

TEST_F(LuaBindingTest, BspathReturnsTheLibraryText) {
    const fs::path folder = sandbox->Path();
    WriteFile(folder / "old", std::string(1000, 'o'));
    WriteFile(folder / "new", std::string(1000, 'o') + "more");
    ASSERT_TRUE(Bsdiff(folder / "old", folder / "new", folder / "good.patch"));
    WriteFile(folder / "bad.patch", "not a patch");
    environment.Global().Set("folder", folder.string());
    ASSERT_EQ(Run(R"(
        good = Native.PatchManager.bspath(folder .. '/old', folder .. '/out', folder .. '/good.patch')
        bad = Native.PatchManager.bspath(folder .. '/old', folder .. '/out2', folder .. '/bad.patch')
    )"),
              "");
    // Success is an empty string, not nil; a failure returns the message and leaves no output
    // file.
    EXPECT_EQ(Global("good"), "");
    EXPECT_EQ(ReadFile(folder / "out"), std::string(1000, 'o') + "more");
    EXPECT_FALSE(Global("bad").empty());
    EXPECT_FALSE(fs::exists(folder / "out2"));
}

} // namespace
} // namespace patchtest
