// Runs the Lua host benchmarks with interleaved repetitions and prints their ratios.
#include "bench/LuaHost/BenchMain.h"

#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long long> allocations{0};

constexpr const char* kInterleave = "--benchmark_enable_random_interleaving=true";
constexpr const char* kRepetitions = "--benchmark_repetitions=6";

benchsupport::BestRunReporter* activeReporter = nullptr;

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

// The replaced operator new takes its memory from malloc, so free is its match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace luahostbench {

long long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

void PrintRatio(const std::string& label, const std::string& measured, const std::string& baseline,
                double target) {
    if (const auto ratio = activeReporter->Ratio(measured, baseline)) {
        std::printf("%s (%s / %s): %.2fx (target <= %.1fx)\n", label.c_str(), measured.c_str(),
                    baseline.c_str(), *ratio, target);
    }
}

} // namespace luahostbench

int main(int argc, char** argv) {
    // Flags given on the command line come later and win.
    std::vector<char*> args{argv[0], const_cast<char*>(kInterleave), const_cast<char*>(kRepetitions)};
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
