// Runs the Lua host benchmarks with interleaved repetitions and prints their ratios.
#include "bench/LuaHost/BenchMain.h"

#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Puts two default flags ahead of the user's arguments, runs the registered benchmarks through one
// reporter, then calls the summary printers. Those come back through PrintRatio, which reaches the
// reporter by a file-level pointer. They can therefore run only after main has set that pointer,
// and while main's local reporter is still alive.
constexpr const char* kInterleave = "--benchmark_enable_random_interleaving=true";
constexpr const char* kRepetitions = "--benchmark_repetitions=6";

benchsupport::BestRunReporter* activeReporter = nullptr;

} // namespace

namespace luahostbench {

void PrintRatio(const std::string& label, const std::string& measured, const std::string& baseline,
                double target) {
    // When the reporter yields no ratio for the pair, the line is left out and the summary goes
    // on.
    if (const auto ratio = activeReporter->Ratio(measured, baseline)) {
        std::printf("%s (%s / %s): %.2fx (target <= %.1fx)\n", label.c_str(), measured.c_str(),
                    baseline.c_str(), *ratio, target);
    }
}

} // namespace luahostbench

int main(int argc, char** argv) {
    // Flags given on the command line come later and win.
    std::vector<char*> args{argv[0], const_cast<char*>(kInterleave), const_cast<char*>(kRepetitions)};
    // Starts at argv + 1 because the program name is already the first element.
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchsupport::BestRunReporter reporter;
    activeReporter = &reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    luahostbench::PrintForwarderResults();
    luahostbench::PrintMessageBusResults();
    benchmark::Shutdown();
    return 0;
}
