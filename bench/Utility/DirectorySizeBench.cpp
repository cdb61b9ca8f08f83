// GameUtility::GetDirectorySize against `du -sb` over the same 50,000 files in 250 folders, each run in a
// child process so that both pay for a process and walk a warm cache.
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "bench/support/ChildProcess.h"
#include "bench/support/Timing.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 250;
constexpr int kFilesPerFolder = 200;
constexpr char kDu[] = "/usr/bin/du";
constexpr char kDevNull[] = "/dev/null";

fs::path root;
int64_t expectedBytes = 0;
std::vector<double> oursSeconds;
std::vector<double> duSeconds;

benchsupport::ChildRun RunDu() {
    return benchsupport::RunProgram({kDu, "-sb", root.string()}, kDevNull);
}

benchsupport::ChildRun RunOurs() {
    return benchsupport::RunInChild(
        [] { return GameUtility::GetDirectorySize(root.string()) == expectedBytes ? 0 : 1; });
}

void Prepare() {
    root = fs::temp_directory_path() / ("gc_bench_dirsize_" + std::to_string(::getpid()));
    std::mt19937 rng(50000);
    std::vector<char> data(4096, 'x');
    for (int f = 0; f < kFolders; ++f) {
        fs::path folder = root / std::to_string(f / 50) / std::to_string(f);
        fs::create_directories(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            size_t size = rng() % data.size();
            std::string name = (folder / (std::to_string(i) + ".bin")).string();
            int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, data.data(), size) != static_cast<ssize_t>(size))
                std::fprintf(stderr, "cannot write %s\n", name.c_str());
            ::close(fd);
            expectedBytes += static_cast<int64_t>(size);
        }
    }
}

void Measure(benchmark::State& state, benchsupport::ChildRun (*run)(), std::vector<double>& seconds) {
    run();
    for (auto _ : state) {
        const benchsupport::ChildRun child = run();
        if (!child.ok) {
            state.SkipWithError("run failed");
            return;
        }
        seconds.push_back(child.seconds);
    }
}

void BM_GetDirectorySize(benchmark::State& state) {
    Measure(state, RunOurs, oursSeconds);
}
void BM_DuSb(benchmark::State& state) {
    Measure(state, RunDu, duSeconds);
}

BENCHMARK(BM_GetDirectorySize)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DuSb)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(root);
    double ours = benchsupport::Median(oursSeconds);
    double du = benchsupport::Median(duSeconds);
    if (ours > 0 && du > 0)
        std::printf(
            "GetDirectorySize / du -sb time over %d files: %.2f (median %.2f ms vs %.2f ms; target <= 1.5)\n",
            kFolders * kFilesPerFolder, ours / du, ours * 1e3, du * 1e3);
    return 0;
}
