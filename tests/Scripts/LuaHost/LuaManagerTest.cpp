/*
 * Drives the script host through start-up, restart, disposal, module loading and error reporting
 * with small Lua scripts that leave text records as they run. A test writes its scripts, creates
 * the host with Start, then calls OnInit, StartHotfix and StartGame as far as it needs them, while
 * simulated frames and key presses supply the engine events. Records() returns the list and clears
 * it, so a bare call drops what set-up left behind. The expected strings thus fix both the events
 * and their order.
 */
#include "tests/Scripts/LuaHost/HostFixture.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <lua5.4/lua.hpp>

#include <optional>
#include <string>

namespace luahosttest {
namespace {

// Running this chunk records "main" and defines the global Update that the host calls in a frame.
// The flag is cleared before Restart, and "update.after" shows that Restart returns to the running
// function instead of cutting it off.
constexpr const char* kMain = R"(
Native.Probe.Record("main")
function Update()
    Native.Probe.Record("update")
    if restartFromUpdate then
        restartFromUpdate = nil
        Native.LuaManager.Instance:Restart()
        Native.Probe.Record("update.after")
    end
end
)";

constexpr const char* kHotfix = R"(
Native.Probe.Record("hotfix.load")
HotfixMain = {
    Start = function() Native.Probe.Record("hotfix.start") end,
    Stop = function() Native.Probe.Record("hotfix.stop") end,
}
)";

constexpr const char* kGame = R"(
Native.Probe.Record("game.load")
GameMain = {
    Start = function() Native.Probe.Record("game.start") end,
    Stop = function() Native.Probe.Record("game.stop") end,
    OnBackKey = function() Native.Probe.Record("back") end,
    OnApplicationPause = function(paused) Native.Probe.Record("pause:" .. tostring(paused)) end,
    OnApplicationQuit = function() Native.Probe.Record("quit") end,
}
)";

class LuaManagerTest : public HostTest {
protected:
    void WriteScripts(bool withGame = true) {
        Script("Root/Main.lua", kMain);
        Script("Lua/Hotfix/HotfixMain.lua", kHotfix);
        if (withGame) {
            Script("Lua/Game/GameMain.lua", kGame);
        }
    }

    // OnInit runs Main.lua, StartHotfix loads and starts HotfixMain, and StartGame does the same
    // for GameMain. The false argument asks for a first start, without the stop and reload that
    // true brings.
    LuaManager& StartAll() {
        WriteScripts();
        LuaManager& host = Start();
        host.OnInit();
        host.StartHotfix(false);
        EXPECT_TRUE(host.StartGame());
        return host;
    }

    // The key is held for one frame and released for the next, so one call gives a single "back"
    // and a later call counts as a new press.
    static void BackKey() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        engine::World::RunFrame(0.02f);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        engine::World::RunFrame(0.02f);
    }
};

TEST_F(LuaManagerTest, StartUpLoadsMainHotfixAndGameInOrder) {
    LuaManager& host = StartAll();
    EXPECT_EQ(Records(), "main,hotfix.load,hotfix.start,game.load,game.start");
    EXPECT_TRUE(host.GetHasGameStart());
}

TEST_F(LuaManagerTest, HotfixRestartStopsUnloadsReloadsAndStarts) {
    LuaManager& host = StartAll();
    Records();
    host.StartHotfix(true);
    EXPECT_EQ(Records(), "hotfix.stop,hotfix.load,hotfix.start");
}

// The hotfix scripts exist and start, so the failure comes from the game module alone. The key
// press at the end checks that a failed start does not turn on the forwarding of engine events.
TEST_F(LuaManagerTest, StartGameFailsWhenTheGameModuleIsMissing) {
    WriteScripts(false);
    LuaManager& host = Start();
    host.StartHotfix(false);
    Records();
    EXPECT_FALSE(host.StartGame());
    EXPECT_FALSE(host.GetHasGameStart());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no script at Game/GameMain"));
    // The error names the module and the location tried, and no file-system search.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "module 'Game.GameMain' not found"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "no script in the bundles at the location Game/GameMain"));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "no file"));
    BackKey();
    EXPECT_EQ(Records(), "");
}

TEST_F(LuaManagerTest, BackKeyPauseAndQuitReachTheScriptsOnlyAfterTheGameStarted) {
    WriteScripts();
    // OnInit is left out, so Main.lua does not run and the frames inside BackKey add no "update"
    // to the records.
    LuaManager& host = Start();
    BackKey();
    engine::World::Pause(true);
    EXPECT_EQ(Records(), "");

    ASSERT_TRUE(host.StartGame());
    Records();
    BackKey();
    engine::World::Pause(true);
    engine::World::Pause(false);
    engine::World::Quit();
    EXPECT_EQ(Records(), "back,pause:true,pause:false,quit");
}

TEST_F(LuaManagerTest, RestartStopsBothScriptSetsAndLeavesTheForwarderUnbound) {
    LuaManager& host = StartAll();
    // This frame calls Update in the old environment, so the silence after the restart shows that
    // the function was let go.
    engine::World::RunFrame(0.02f);
    Records();

    host.Restart();
    EXPECT_EQ(Records(), "hotfix.stop,game.stop");
    EXPECT_FALSE(host.GetHasGameStart());
    ASSERT_NE(host.GetLuaEnv(), nullptr);
    EXPECT_TRUE(host.GetLuaEnv()->Global().Get("GameMain").IsNil());
    // Restart leaves an empty new environment: with no Main.lua run in it, a frame finds nothing
    // to call until OnInit loads the script again.
    engine::World::RunFrame(0.02f);
    EXPECT_EQ(Records(), "");

    host.OnInit();
    engine::World::RunFrame(0.02f);
    EXPECT_EQ(Records(), "main,update");
}

// A game that listens on the bus from its start and broadcasts on demand.
constexpr const char* kBusGame = R"(
GameMain = {
    Start = function()
        local Bus = Native.LuaMessenger
        Bus.MessageNameTypeMap:set_Item('Score', Native.Type.Callback(Native.Types.Int32))
        Bus.AddListener('Score', Bus.CreateDelegate('Score', function(n) Native.Probe.Record('score:' .. n) end))
    end,
    Stop = function() end,
}
)";

TEST_F(LuaManagerTest, AGameThatListensOnTheBusStartsAgainAfterARestart) {
    WriteScripts();
    Script("Lua/Game/GameMain.lua", kBusGame);
    LuaManager& host = Start();
    host.OnInit();
    host.StartHotfix(false);
    ASSERT_TRUE(host.StartGame());

    // The second round restarts an environment that itself came from a restart and had a listener
    // on the bus. If an older listener still heard the broadcast, the records would read
    // "score:7,score:7".
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        host.Restart();
        host.OnInit();
        host.StartHotfix(false);
        Records();
        ASSERT_TRUE(host.StartGame());
        EXPECT_TRUE(host.GetHasGameStart());
        // Only the new environment's listener hears; the old one went with its environment.
        Run(host, "Native.LuaMessenger.Broadcast('Score', 7)");
        EXPECT_EQ(Records(), "score:7");
    }
}

// The chunk still reads its own global after calling Restart, so "after:1" comes before both stop
// records. Once SafeDoString returns, the environment is a new one in which marker is nil.
TEST_F(LuaManagerTest, RestartFromInsideLuaWaitsUntilTheOutermostCallReturns) {
    LuaManager& host = StartAll();
    Records();
    EXPECT_TRUE(host.SafeDoString("marker = 1\n"
                                  "Native.LuaManager.Instance:Restart()\n"
                                  "Native.Probe.Record('after:' .. tostring(marker))"));
    EXPECT_EQ(Records(), "after:1,hotfix.stop,game.stop");
    EXPECT_TRUE(log.Contains("LuaManager.Restart was called while Lua code runs"));
    EXPECT_FALSE(host.GetHasGameStart());
    ASSERT_NE(host.GetLuaEnv(), nullptr);
    EXPECT_TRUE(host.GetLuaEnv()->Global().Get("marker").IsNil());
    EXPECT_TRUE(host.SafeDoString("Native.Probe.Record('new environment')"));
    EXPECT_EQ(Records(), "new environment");
}

TEST_F(LuaManagerTest, RestartFromThePerFrameFunctionHappensInTheSameFrame) {
    WriteScripts();
    LuaManager& host = Start();
    host.OnInit();
    Run(host, "restartFromUpdate = true");
    Records();
    engine::World::RunFrame(0.02f);
    // No stop records appear because neither the hotfix nor the game was started in this test.
    EXPECT_EQ(Records(), "update,update.after");
    ASSERT_NE(host.GetLuaEnv(), nullptr);
    EXPECT_TRUE(host.GetLuaEnv()->Global().Get("Update").IsNil());
    engine::World::RunFrame(0.02f);
    EXPECT_EQ(Records(), "");
}

// Disposal is put off like a restart, but no new environment follows. The host object itself
// stays, and its calls return false instead of running scripts.
TEST_F(LuaManagerTest, DisposeFromInsideLuaWaitsUntilTheCallReturns) {
    WriteScripts();
    LuaManager& host = Start();
    EXPECT_TRUE(host.SafeDoString("Native.Probe.Dispose() Native.Probe.Record('still running')"));
    EXPECT_EQ(Records(), "still running");
    EXPECT_EQ(host.GetLuaEnv(), nullptr);
    EXPECT_FALSE(host.SafeDoString("return 1"));
    EXPECT_FALSE(host.StartGame());
}

TEST_F(LuaManagerTest, TheTickWaitsForMoreThanTenSecondsOfGameTime) {
    WriteScripts();
    LuaManager& host = Start();
    for (int frame = 0; frame < 40; ++frame) {
        engine::World::RunFrame(0.25f);
    }
    // 40 frames of 0.25 make exactly 10, as 0.25 has an exact float form, so comparing with
    // EXPECT_EQ is sound. Ten is not more than ten, so the tick first comes in frame 41, at 10.25.
    EXPECT_EQ(engine::Time::GetTime(), 10.0f);
    EXPECT_EQ(host.LastTickTime, 0.0f);
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(host.LastTickTime, 10.25f);

    engine::Time::SetTimeScale(0.0f);
    // These 80 frames would add 20 seconds at normal scale, enough for another tick. At scale 0
    // game time stands still, so LastTickTime must not move.
    for (int frame = 0; frame < 80; ++frame) {
        engine::World::RunFrame(0.25f);
    }
    EXPECT_EQ(host.LastTickTime, 10.25f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LuaManagerTest, CustomLoaderMapsModuleNamesToFolderAndFileLocations) {
    Script("Lua/Game/GameMain.lua", "return 'game'");
    Script("Lua/B/C.lua", "return 'c'");
    Script("Root/Main.lua", "return 'main'");
    Start();
    struct Case {
        const char* module;
        const char* rewritten;
        std::optional<std::string> bytes;
        const char* location;
    };
    // Dots become slashes in the rewritten name, but the location keeps just the last two parts:
    // A.B.C is rewritten to A/B/C and read from B/C. A name without a dot, such as Main, is its
    // own location.
    const Case cases[] = {
        {"Game.GameMain", "Game/GameMain", "return 'game'", "Game/GameMain"},
        {"A.B.C", "A/B/C", "return 'c'", "B/C"},
        {"Main", "Main", "return 'main'", "Main"},
        {"Nowhere.Thing", "Nowhere/Thing", std::nullopt, "Nowhere/Thing"},
    };
    for (const Case& c : cases) {
        // The loader takes the name by reference and rewrites it, so it needs a variable that can
        // change. The log is cleared for each case, or an earlier error could satisfy a later
        // check.
        std::string name = c.module;
        log.Clear();
        EXPECT_EQ(LuaManager::CustomLoader(name), c.bytes) << c.module;
        EXPECT_EQ(name, c.rewritten);
        EXPECT_EQ(log.Contains(engine::LogType::Error, std::string("no script at ") + c.location), !c.bytes)
            << c.module;
    }
}

TEST_F(LuaManagerTest, ScriptErrorsAreLoggedOnceEachAndTheEnvironmentStaysUsable) {
    WriteScripts();
    LuaManager& host = Start();
    EXPECT_FALSE(host.SafeDoString("error('first')"));
    EXPECT_FALSE(host.SafeDoString("local x = nil; x.y = 1"));
    // One error from error() and one from indexing nil give two entries; a message logged twice on
    // its way out would raise the count.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "first"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "stack traceback"));
    EXPECT_TRUE(host.SafeDoString("Native.Probe.Record('usable')"));
    EXPECT_EQ(Records(), "usable");
}

// Both names hold a quote that would end a Lua string literal, followed by a Record call. The
// second also ends in a newline and a backslash, which need escaping inside a literal. Empty
// records show that the whole text was treated as a name.
TEST_F(LuaManagerTest, ModuleNamesAreFilledAsQuotedLuaStrings) {
    WriteScripts();
    LuaManager& host = Start();
    EXPECT_FALSE(host.LoadScript("Game.X\") Native.Probe.Record(\"injected\") --"));
    host.ReloadScript("Game.Y'] = 1 Native.Probe.Record('injected') --\n\\");
    EXPECT_EQ(Records(), "");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "module 'Game.X\") Native.Probe.Record(\"injected\") --'"));
}

// Turns Lua source into a binary chunk in a state of its own, apart from the host. Source that
// does not parse gives an empty string, which the caller must check.
std::string Compile(const char* source) {
    lua_State* L = luaL_newstate();
    std::string bytes;
    if (luaL_loadstring(L, source) == LUA_OK) {
        lua_dump(
            L,
            [](lua_State*, const void* data, size_t size, void* out) {
                // lua_dump may hand over the chunk in several pieces, so they are appended. The
                // writer is a plain function pointer and cannot capture, hence the string arrives
                // through out; returning 0 lets the dump go on.
                static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
                return 0;
            },
            &bytes, 0);
    }
    lua_close(L);
    return bytes;
}

TEST_F(LuaManagerTest, CompiledChunksLoadOnlyWithLuaBytes) {
    WriteScripts();
    const std::string compiled = Compile("Native.Probe.Record('compiled')");
    ASSERT_FALSE(compiled.empty());
    Script("Lua/Game/Compiled.lua", compiled);
    LuaManager& host = Start();
    EXPECT_FALSE(host.LoadScript("Game.Compiled"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "binary chunk"));
    EXPECT_EQ(Records(), "");

    // The flag is static, and the fixture's destructor sets it back to false for the next test.
    // The restart gives the load below a new environment made with the flag on.
    LuaManager::SetLuaBytes(true);
    host.Restart();
    EXPECT_TRUE(host.LoadScript("Game.Compiled"));
    EXPECT_EQ(Records(), "compiled");
}

// Each library does a small piece of real work, so a module that loads but does not function is
// noticed. The pattern takes letters up to the first other character, so "abc1" gives "abc"; the
// encoded pair must come back as 7 and "x".
TEST_F(LuaManagerTest, AllFourBuiltinsCanBeRequired) {
    WriteScripts();
    LuaManager& host = Start();
    Run(host, R"(
        local core = require("sproto.core")
        local lpeg = require("lpeg")
        local crypt = require("crypt")
        local cjson = require("cjson")
        local schema = core.parse("message Pair { a 0 integer b 1 string }")
        local pair = core.decode(schema, "Pair", core.encode(schema, "Pair", { a = 7, b = "x" }))
        Native.Probe.Record(pair.a .. pair.b)
        Native.Probe.Record(tostring(lpeg.match(lpeg.C(lpeg.R("az") ^ 1), "abc1")))
        Native.Probe.Record(crypt.hexencode(crypt.md5("abc")))
        Native.Probe.Record(cjson.encode({ 1, 2 }))
    )");
    EXPECT_EQ(Records(), "7x,abc,900150983cd24fb0d6963f7d28e17f72,[1,2]");
}

} // namespace
} // namespace luahosttest
