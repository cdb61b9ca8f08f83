// The forwarder's three per-frame calls through LuaUpdater against a hand-written
// lua_rawgeti/lua_pushnumber/lua_pcall sequence calling the same functions (target: at most 1.3x).
#include "bench/LuaHost/BenchMain.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Support/LuaUpdater.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times one frame's worth of Lua calls by two routes: Update with two numbers, LateUpdate with
// none and FixedUpdate with one. Each benchmark builds its own environment and loads the same
// script, so the Lua work is equal and the difference lies in the calling layer. The names here
// label the benchmarks at registration and are also the keys the summary uses to find their times.
constexpr const char* kThroughUpdater = "ForwarderLuaUpdater";
constexpr const char* kHandWritten = "ForwarderHandWritten";
constexpr double kTarget = 1.3;
constexpr float kFrame = 0.016f;
constexpr float kFixedStep = 0.02f;

// Each function does one addition on a global, which keeps the work inside Lua small next to the
// cost of the call.
constexpr const char* kScript = R"(
frames, late, fixed = 0, 0, 0.0
function Update(dt, unscaled) frames = frames + 1 end
function LateUpdate() late = late + 1 end
function FixedUpdate(step) fixed = fixed + step end
)";

// The engine calls the hooks; the benchmark calls them directly.
class BenchUpdater : public LuaUpdater {
public:
    using LuaUpdater::FixedUpdate;
    using LuaUpdater::LateUpdate;
    using LuaUpdater::Update;
};

void Load(lua::Environment& env) {
    if (auto error = env.DoString(kScript, "=bench")) {
        std::fprintf(stderr, "%s\n", error->Message().c_str());
    }
}

void ThroughUpdater(benchmark::State& state) {
    lua::Environment env;
    Load(env);
    engine::SceneObject* object = engine::SceneObject::Create("Forwarder");
    auto* updater = object->AddComponent<BenchUpdater>();
    // Comes after Load, so the three global functions exist when the updater receives the
    // environment.
    updater->Restart(env);
    for (auto _ : state) {
        updater->Update();
        updater->LateUpdate();
        updater->FixedUpdate();
    }
    updater->OnDispose();
    engine::Object::DestroyImmediate(object);
}

void HandWritten(benchmark::State& state) {
    lua::Environment env;
    Load(env);
    lua_State* L = env.State();
    int refs[3];
    const char* names[3] = {"Update", "LateUpdate", "FixedUpdate"};
    for (int i = 0; i < 3; ++i) {
        lua_getglobal(L, names[i]);
        // luaL_ref pops the function and keeps it in the registry, so the timed loop fetches it by
        // integer and not by global name.
        refs[i] = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, refs[0]);
        lua_pushnumber(L, kFrame);
        lua_pushnumber(L, kFrame);
        if (lua_pcall(L, 2, 0, 0) != LUA_OK) {
            // A failed lua_pcall leaves one error value on the stack; popping it keeps the stack
            // level from one iteration to the next.
            lua_pop(L, 1);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, refs[1]);
        if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
            lua_pop(L, 1);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, refs[2]);
        lua_pushnumber(L, kFixedStep);
        if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
            lua_pop(L, 1);
        }
    }
    for (int ref : refs) {
        luaL_unref(L, LUA_REGISTRYINDEX, ref);
    }
}

BENCHMARK(ThroughUpdater)->Name(kThroughUpdater);
BENCHMARK(HandWritten)->Name(kHandWritten);

} // namespace

void luahostbench::PrintForwarderResults() {
    PrintRatio("forwarder ratio", kThroughUpdater, kHandWritten, kTarget);
}
