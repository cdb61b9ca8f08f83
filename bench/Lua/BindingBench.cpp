// A registered static method with two number arguments against a hand-written lua_CFunction
// doing the same, both called from a Lua loop. Prints the ratio (target: at most 1.5).
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kBound = "BoundStatic";
constexpr const char* kHand = "HandWritten";
constexpr int kCallsPerRun = 1000;
constexpr double kTarget = 1.5;
constexpr const char* kInterleave = "--benchmark_enable_random_interleaving=true";
constexpr const char* kRepetitions = "--benchmark_repetitions=6";

struct MathBench {
    static double Add(double a, double b) { return a + b; }
};

int HandAdd(lua_State* L) {
    lua_pushnumber(L, luaL_checknumber(L, 1) + luaL_checknumber(L, 2));
    return 1;
}

// A Lua function that calls f kCallsPerRun times.
lua::Function MakeLoop(lua::Environment& env, const std::string& callee) {
    std::string code = "function Loop() local f = " + callee + " local s = 0.0 for i = 1, " +
                       std::to_string(kCallsPerRun) + " do s = f(s, 1.5) end return s end";
    if (auto error = env.DoString(code, "=bench")) {
        std::fprintf(stderr, "%s\n", error->Message().c_str());
    }
    return *env.Global().GetFunction("Loop");
}

void Setup(lua::Environment& env) {
    lua::Class<MathBench>(env.State(), "MathBench").Static("Add", &MathBench::Add);
    lua_register(env.State(), "HandAdd", HandAdd);
}

void Run(benchmark::State& state, const char* callee) {
    lua::Environment env;
    Setup(env);
    lua::Function loop = MakeLoop(env, callee);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loop.Call<double>());
    }
    state.SetItemsProcessed(state.iterations() * kCallsPerRun);
}

void BoundStatic(benchmark::State& state) {
    Run(state, "Native.MathBench.Add");
}
void HandWritten(benchmark::State& state) {
    Run(state, "HandAdd");
}

BENCHMARK(BoundStatic)->Name(kBound);
BENCHMARK(HandWritten)->Name(kHand);

} // namespace

int main(int argc, char** argv) {
    // Interleaved repetitions (best of each) keep the ratio steady on a busy machine; flags given
    // on the command line come later and win.
    std::vector<char*> args{argv[0], const_cast<char*>(kInterleave), const_cast<char*>(kRepetitions)};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchsupport::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio = reporter.Ratio(kBound, kHand)) {
        std::printf("binding call ratio (bound / hand-written): %.2fx (target <= %.1fx)\n", *ratio, kTarget);
    }
    benchmark::Shutdown();
    return 0;
}
