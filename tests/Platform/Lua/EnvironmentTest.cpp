/*
 * Exercises a Lua environment as a whole: running chunks, finding modules, looking up globals,
 * releasing references and shutting down. Module tests follow require through custom loaders,
 * builtins and the file searchers, and read the error text to learn which of them took part.
 * Lifetime tests dispose of an environment while C++ still holds functions or while Lua is still
 * running. In the second case disposal has to wait until the outermost call returns.
 */
#include "LuaFixture.h"

#include "Platform/Lua/Builtins.h"

#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace lua::test {
namespace {

using EnvironmentTest = LuaTest;

// Pushes a string instead of a table. Whatever the opener returns becomes the result of require.
int OpenFirst(lua_State* L) {
    lua_pushstring(L, "first");
    return 1;
}

TEST_F(EnvironmentTest, ErrorsCarryMessageAndTraceback) {
    // The equals sign makes Lua use the rest of the chunk name as it stands, so the message starts
    // with snippet:1: for an error on the first line.
    auto error = env.DoString("local function inner() error('boom') end\ninner()", "=snippet");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("snippet:1: boom"), std::string::npos);
    EXPECT_NE(error->Traceback().find("stack traceback:"), std::string::npos);
    EXPECT_NE(error->Traceback().find("inner"), std::string::npos);
    // The environment stays usable after errors.
    EXPECT_TRUE(env.DoString("syntax error here", "=snippet"));
    Run("ok = 1");
    EXPECT_EQ(Global("ok").AsInteger(), 1);
}

TEST_F(EnvironmentTest, CustomLoaderRewritesNameAndFallsThrough) {
    std::vector<std::string> asked;
    // The name arrives by reference, and a loader may change it. For game.main it becomes
    // game/main, which then appears as the chunk name in errors raised by the module.
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        for (auto& c : name) {
            c = c == '.' ? '/' : c;
        }
        if (name == "game/main") {
            return std::string("return { value = 7, fail = function() error('inside') end }");
        }
        // An empty result means not found and passes the request on to the next loader.
        return std::nullopt;
    });
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        if (name == "second") {
            return std::string("return 'from second'");
        }
        return std::nullopt;
    });
    Run("m = require('game.main')");
    EXPECT_EQ(env.Global().GetTable("m")->GetNumber("value"), 7);
    auto failure = Fails("m.fail()");
    EXPECT_NE(failure.find("game/main:1: inside"), std::string::npos) << failure;
    // The first loader has no such module, so this result can only come from the second.
    Run("s = require('second')");
    EXPECT_EQ(Global("s").AsString(), "from second");
    // The message must show the name as the script wrote it, with its dot, although the first
    // loader rewrote it on the way.
    auto missing = Fails("require('nothing.here')");
    EXPECT_NE(missing.find("no custom loader has module 'nothing.here'"), std::string::npos) << missing;
    EXPECT_NE(missing.find("no file"), std::string::npos) << "the file searchers still ran: " << missing;
}

TEST_F(EnvironmentTest, WithoutFileSearchersOnlyLoadersAndBuiltinsFindModules) {
    // The process id in the folder name keeps test runs in parallel processes apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lua-searchers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "outside.lua") << "return 'ran from the file system'";
    Run("package.path = '" + (folder / "?.lua").string() + "'");
    // Shows first that the file can be found through package.path. Without this, the later failure
    // could just mean a wrong path.
    Run("fromFile = require('outside')");
    ASSERT_EQ(Global("fromFile").AsString(), "ran from the file system");
    // require keeps results in package.loaded. Left there, the module would be returned later
    // without any search.
    Run("package.loaded.outside = nil");

    env.AddLoader(
        [](std::string& name) -> std::optional<std::string> {
            for (auto& c : name) {
                c = c == '.' ? '/' : c;
            }
            return name == "game/main" ? std::optional<std::string>("return 'bundled'") : std::nullopt;
        },
        [](const std::string& name) { return "no script at " + name + " in the bundles"; });
    // From here only loaders and builtins can answer, so the file that loaded a moment ago must no
    // longer be found.
    env.RemoveFileSearchers();
    env.AddBuiltin("first", OpenFirst);
    Run("bundled, builtin = require('game.main'), require('first')");
    EXPECT_EQ(Global("bundled").AsString(), "bundled");
    EXPECT_EQ(Global("builtin").AsString(), "first");
    // The failure text must include the loader's own explanation and leave out the file searchers'
    // lines and the folder path.
    const std::string missing = Fails("require('outside')");
    EXPECT_NE(missing.find("module 'outside' not found"), std::string::npos) << missing;
    EXPECT_NE(missing.find("no script at outside in the bundles"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("no file"), std::string::npos) << missing;
    EXPECT_EQ(missing.find(folder.string()), std::string::npos) << missing;
    // Nor can a script run a file or a native library from outside the bundles by other routes.
    const std::string outside = (folder / "outside.lua").string();
    // These functions reach files without require, so removing the searchers has to remove them as
    // well. A nil type shows that the names are gone.
    Run("loadfileType, dofileType, loadlibType = type(loadfile), type(dofile), type(package.loadlib)");
    EXPECT_EQ(Global("loadfileType").AsString(), "nil");
    EXPECT_EQ(Global("dofileType").AsString(), "nil");
    EXPECT_EQ(Global("loadlibType").AsString(), "nil");
    EXPECT_FALSE(Fails("dofile('" + outside + "')").empty());
    std::filesystem::remove_all(folder);
}

TEST_F(EnvironmentTest, LoaderRefusesCompiledChunksUnlessAllowed) {
    Run("bytes = string.dump(function() return 42 end)");
    std::string bytes = Global("bytes").AsString();
    // Answers every module name with the same compiled bytes, so only the binary chunk setting
    // decides whether loading works.
    env.AddLoader([&](std::string&) -> std::optional<std::string> { return bytes; });
    EXPECT_NE(Fails("require('compiled')").find("attempt to load a binary chunk"), std::string::npos);
    // A returned error means refusal: the setting applies to DoBuffer as well as to loaders. After
    // it is switched on, the same bytes run and no error comes back.
    EXPECT_TRUE(env.DoBuffer(bytes, "=compiled"));
    env.AllowBinaryChunks(true);
    Run("answer = require('compiled2')");
    EXPECT_EQ(Global("answer").AsInteger(), 42);
    EXPECT_FALSE(env.DoBuffer(bytes, "=compiled"));
}

TEST_F(EnvironmentTest, LoaderExceptionBecomesLuaError) {
    // The exception is thrown inside a call made by Lua, so it has to be turned into a Lua error
    // that keeps its text.
    env.AddLoader([](std::string&) -> std::optional<std::string> { throw std::runtime_error("disk gone"); });
    auto message = Fails("require('x')");
    EXPECT_NE(message.find("disk gone"), std::string::npos) << message;
}

TEST_F(EnvironmentTest, BuiltinsAreRequired) {
    env.AddBuiltin("first", OpenFirst);
    AddLpeg(env);
    AddCjson(env);
    // The pattern captures the leading digits, so 123abc gives 123. Each module is used through a
    // real call, since a successful require alone would not show that it works.
    Run("first = require('first')\n"
        "local lpeg = require('lpeg')\n"
        "digits = lpeg.match(lpeg.C(lpeg.R('09')^1), 'a' == 'a' and '123abc')\n"
        "local cjson = require('cjson')\n"
        "encoded = cjson.encode({1, 2})\n"
        "decoded = cjson.decode('{\"k\":5}').k");
    EXPECT_EQ(Global("first").AsString(), "first");
    EXPECT_EQ(Global("digits").AsString(), "123");
    EXPECT_EQ(Global("encoded").AsString(), "[1,2]");
    EXPECT_EQ(Global("decoded").AsNumber(), 5.0);
}

TEST_F(EnvironmentTest, GcPauseIsSet) {
    env.SetGcPause(30);
    // Lua keeps the pause in steps of 4 and answers the previous value.
    Run("previous = collectgarbage('setpause', 30)");
    EXPECT_EQ(Global("previous").AsInteger(), 28);
    env.SetGcPause(200);
    Run("previous = collectgarbage('setpause', 30)");
    EXPECT_EQ(Global("previous").AsInteger(), 200);
}

TEST_F(EnvironmentTest, GlobalTableLookups) {
    // The __index metamethod raises an error, so any lookup that triggered it would be noticed
    // when an absent key is read.
    Run("Config = { name = 'x', size = 2.5, list = {1, 2, 3}, Sub = { Deep = function(a) return a * 2 end } "
        "}\n"
        "function Twice(a) return a * 2 end\n"
        "setmetatable(Config, { __index = function() error('metamethods never run') end })");
    Table global = env.Global();
    EXPECT_TRUE(global.GetFunction("Twice"));
    // Config exists but is a table. A value of the wrong kind gives an empty result, just like a
    // missing name.
    EXPECT_FALSE(global.GetFunction("Config"));
    EXPECT_FALSE(global.GetTable("Missing"));
    Table config = *global.GetTable("Config");
    EXPECT_EQ(config.GetString("name"), "x");
    EXPECT_EQ(config.GetNumber("size"), 2.5);
    EXPECT_FALSE(config.GetNumber("name"));
    EXPECT_FALSE(config.GetString("absent"));
    EXPECT_EQ(config.GetTable("list")->Length(), 3u);
    // The path is followed table by table: Config, then Sub, then the function Deep, which doubles
    // 21 to 42.
    auto deep = global.GetFunction({"Config", "Sub", "Deep"});
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Call<int>(21), 42);
    // The path stops at name, which holds a string and not a table, and the result is empty
    // instead of an error.
    EXPECT_FALSE(global.GetFunction({"Config", "name", "Deep"}));
    // Lua does not fix the order in which table entries are visited, so they are collected in a
    // sorted map before comparing.
    std::map<std::string, std::string> seen;
    config.ForEach([&](const Any& key, const Any& value) { seen[key.AsString()] = value.TypeName(); });
    EXPECT_EQ(seen, (std::map<std::string, std::string>{
                        {"name", "string"}, {"size", "number"}, {"list", "table"}, {"Sub", "table"}}));
    // An exception from the callback leaves the loop early. The Lua stack must be back at its old
    // height, or leftover values would pile up.
    int top = lua_gettop(L());
    EXPECT_THROW(config.ForEach([](const Any&, const Any&) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(EnvironmentTest, TickReleasesReferencesDroppedOnAnyThread) {
    Run("function f() end");
    std::optional<Function> held = env.Global().GetFunction("f");
    ASSERT_TRUE(held);
    // Clears references dropped earlier, so the count below covers only the one released by the
    // thread.
    env.Tick();
    // The reference is moved into the thread and dropped there, and join makes sure this happened
    // before the tick. Only one release is counted, so the emptied sources of the move do not
    // count.
    std::thread([moved = std::move(held)]() mutable { moved.reset(); }).join();
    EXPECT_EQ(env.Tick().released, 1u);
    EXPECT_EQ(env.Tick().released, 0u);
}

TEST_F(EnvironmentTest, DisposeKillsEveryReference) {
    // The function and the table stay in C++ hands across Dispose, so both kinds of reference are
    // tested against a closed environment.
    Run("function f() return 1 end t = {}");
    Function f = *env.Global().GetFunction("f");
    Table t = *env.Global().GetTable("t");
    env.Dispose();
    EXPECT_TRUE(env.Disposed());
    EXPECT_FALSE(f.Alive());
    // Each access has its own way to fail after disposal: TryCall returns an error, Call throws,
    // and table reads give empty or zero results.
    auto error = f.TryCall();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), names::kDisposedEnvironment);
    EXPECT_THROW(f.Call<int>(), Error);
    EXPECT_FALSE(t.GetNumber("x"));
    EXPECT_EQ(t.Length(), 0u);
    // Running a chunk now returns an error, and a tick is still allowed but has nothing to
    // release.
    EXPECT_TRUE(env.DoString("x = 1", kChunk));
    EXPECT_EQ(env.Tick().released, 0u);
}

// Registers a global C closure over one pointer.
void SetClosure(lua_State* L, const char* name, lua_CFunction function, void* pointer) {
    // Light userdata is a bare address that Lua does not own, so the object behind it must outlive
    // each call of the closure.
    lua_pushlightuserdata(L, pointer);
    lua_pushcclosure(L, function, 1);
    lua_setglobal(L, name);
}

// Appends its integer argument to the vector behind the upvalue. An argument that is no integer
// raises a Lua error.
int Record(lua_State* L) {
    static_cast<std::vector<lua_Integer>*>(lua_touserdata(L, lua_upvalueindex(1)))
        ->push_back(luaL_checkinteger(L, 1));
    return 0;
}

TEST(EnvironmentLifetime, RestartFromInsideLuaIsDeferredToOutermostCall) {
    auto env = std::make_unique<Environment>();
    // The script empties the owning pointer during the call, so the environment is reached through
    // this one. It is not used again once the chunk has returned.
    Environment* raw = env.get();
    std::vector<lua_Integer> recorded;
    SetClosure(raw->State(), "Record", Record, &recorded);
    SetClosure(
        raw->State(), "Restart",
        [](lua_State* L) {
            // The host drops its environment, as a restart does.
            static_cast<std::unique_ptr<Environment>*>(lua_touserdata(L, lua_upvalueindex(1)))->reset();
            return 0;
        },
        &env);
    ASSERT_FALSE(raw->DoString("function Probe() end", kChunk));
    Function probe = *raw->Global().GetFunction("Probe");
    // After Restart the chunk still allocates 1000 strings, collects garbage and calls Record.
    // This only works if the Lua state stays open until the outermost call ends.
    auto error = raw->DoString("Restart()\n"
                               "local t = {} for i = 1, 1000 do t[i] = tostring(i) end\n"
                               "collectgarbage()\n"
                               "Record(#t)",
                               kChunk);
    EXPECT_FALSE(error);
    EXPECT_EQ(recorded, std::vector<lua_Integer>{1000});
    // The owner was emptied from inside the script, and once the chunk has returned the held
    // function is dead and reports an error.
    EXPECT_FALSE(env);
    EXPECT_FALSE(probe.Alive());
    EXPECT_TRUE(probe.TryCall());
}

TEST(EnvironmentLifetime, DisposeInNestedCallWaitsForOutermost) {
    Environment env;
    std::vector<lua_Integer> recorded;
    SetClosure(env.State(), "Record", Record, &recorded);
    SetClosure(
        env.State(), "Dispose",
        [](lua_State* L) {
            // Returns 1 while the environment is still open after Dispose and 0 if it closed at
            // once, so the script can record which happened.
            auto* environment = static_cast<Environment*>(lua_touserdata(L, lua_upvalueindex(1)));
            environment->Dispose();
            lua_pushinteger(L, environment->Disposed() ? 0 : 1);
            return 1;
        },
        &env);
    ASSERT_FALSE(env.DoString("function Inner() Record(Dispose()) end\n"
                              "function Outer() Inner() Record(2) end",
                              kChunk));
    // Both functions are fetched beforehand because they are needed around the disposal: outer
    // triggers it and inner is tried afterwards.
    Function inner = *env.Global().GetFunction("Inner");
    Function outer = *env.Global().GetFunction("Outer");
    ASSERT_FALSE(outer.TryCall());
    // Inner records 1, as the environment is still open, and Outer records 2 after Inner has
    // returned. Leaving the inner function therefore does not close the state; that happens once
    // outer has finished.
    EXPECT_EQ(recorded, (std::vector<lua_Integer>{1, 2}));
    EXPECT_TRUE(env.Disposed());
    EXPECT_TRUE(inner.TryCall());
}

} // namespace
} // namespace lua::test
