// A message-bus broadcast with two arguments to one Lua listener against a pure-Lua table
// dispatch making the same call (target: at most 3x, and no heap allocation per broadcast once
// warm).
#include "bench/LuaHost/BenchMain.h"
#include "bench/support/CountingNew.h"

#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Message/Messenger.h"
#include "Scripts/LuaHost/Support/SupportLua.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Sends the same two arguments to one Lua function through the bus and through a plain Lua table.
// Both loops run inside Lua, so a single call from C++ covers 1000 sends and its own cost hardly
// counts. Load fills a Loaded for the timed runs and for the allocation count, and both of these
// call Messenger::Cleanup while their environment still exists.
constexpr const char* kThroughBus = "BroadcastLuaMessenger";
constexpr const char* kPureLua = "BroadcastPureLua";
constexpr double kTarget = 3.0;
constexpr int kBroadcastsPerRun = 1000;

// The message's argument types are registered before a delegate is created for it. Both routes end
// in the same Listener, so a run with n = 1000 adds 500500 + 2500 = 503000 to sum either way.
constexpr const char* kScript = R"(
local Bus = Native.LuaMessenger
local T = Native.Types
local sum = 0
local function Listener(count, amount) sum = sum + count + amount end
Bus.MessageNameTypeMap:set_Item("Bench", Native.Type.Callback(T.Int32, T.Double))
Bus.AddListener("Bench", Bus.CreateDelegate("Bench", Listener))

local listeners = { Bench = { Listener } }
local function Dispatch(name, a, b)
    local list = listeners[name]
    for i = 1, #list do list[i](a, b) end
end

local Broadcast = Bus.Broadcast
function ThroughBus(n) for i = 1, n do Broadcast("Bench", i, 2.5) end end
function PureLua(n) for i = 1, n do Dispatch("Bench", i, 2.5) end end
)";

// Members are destroyed in reverse order, so env must stay first to outlive the functions taken
// from it.
struct Loaded {
    lua::Environment env;
    lua::Function throughBus;
    lua::Function pureLua;
};

void Load(Loaded& loaded) {
    BindLuaMessenger(loaded.env);
    if (auto error = loaded.env.DoString(kScript, "=bench")) {
        std::fprintf(stderr, "%s\n", error->Message().c_str());
        return;
    }
    loaded.throughBus = *loaded.env.Global().GetFunction("ThroughBus");
    loaded.pureLua = *loaded.env.Global().GetFunction("PureLua");
}

void Run(benchmark::State& state, lua::Function Loaded::*which) {
    Loaded loaded;
    Load(loaded);
    const lua::Function& loop = loaded.*which;
    for (auto _ : state) {
        if (auto error = loop.TryCall(kBroadcastsPerRun)) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError(error->Message().c_str());
            break;
        }
    }
    // Counts sends, not loop calls, so the reported rate is per broadcast.
    state.SetItemsProcessed(state.iterations() * kBroadcastsPerRun);
    Messenger::Cleanup();
}

void ThroughBus(benchmark::State& state) {
    Run(state, &Loaded::throughBus);
}
void PureLua(benchmark::State& state) {
    Run(state, &Loaded::pureLua);
}

BENCHMARK(ThroughBus)->Name(kThroughBus);
BENCHMARK(PureLua)->Name(kPureLua);

} // namespace

void luahostbench::PrintMessageBusResults() {
    PrintRatio("message bus ratio", kThroughBus, kPureLua, kTarget);
    Loaded loaded;
    Load(loaded);
    // This first call warms up the fresh environment and bus; only the second falls between the
    // two counter readings. One allocation in that whole second call would print as 0.001.
    loaded.throughBus.TryCall(kBroadcastsPerRun);
    const long long before = benchsupport::HeapAllocations();
    loaded.throughBus.TryCall(kBroadcastsPerRun);
    const long long after = benchsupport::HeapAllocations();
    std::printf("heap allocations per broadcast in steady state: %.3f (target 0)\n",
                static_cast<double>(after - before) / kBroadcastsPerRun);
    Messenger::Cleanup();
}
