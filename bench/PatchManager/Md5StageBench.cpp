// The MD5 stage of the content update against md5sum over the same 2,000 files, both on a warm page
// cache. The total size is 128 MiB unless GC_BENCH_MD5_MIB sets it (1024 for the 1 GiB run).
#include "Platform/Assets/FileDigest.h"
#include "Scripts/GameLaunch/PatchManager/PatchStages.h"
#include "bench/support/ChildProcess.h"
#include "bench/support/DataFiles.h"
#include "bench/support/Timing.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kMd5sum[] = "/usr/bin/md5sum";
constexpr char kSizeVariable[] = "GC_BENCH_MD5_MIB";
constexpr uint64_t kDefaultMiB = 128;
constexpr int kFileCount = 2000;
constexpr int kIterations = 5;
constexpr char kReadyMarker[] = "ready";

fs::path folder;
std::vector<std::string> files;
std::vector<double> stageSeconds;
std::vector<double> md5sumSeconds;

// 2,000 random files of varied sizes, each named by its MD5 as a patch archive names them. Cached per
// total size; the ready marker is written last.
bool PrepareFiles(uint64_t total) {
    const fs::path root = fs::temp_directory_path() / ("gc_bench_md5_" + std::to_string(total));
    folder = root / "PatchUnzip";
    if (!fs::exists(root / kReadyMarker)) {
        fs::remove_all(root);
        fs::create_directories(folder);
        std::mt19937_64 random(2000);
        const uint64_t average = total / kFileCount;
        for (int i = 0; i < kFileCount; ++i) {
            const fs::path temporary = folder / "file.tmp";
            benchsupport::WriteRandomFile(temporary, average / 2 + random() % (average + 1), random());
            auto hash = assets::FileMd5(temporary.string());
            if (!hash)
                return false;
            fs::rename(temporary, folder / (*hash + ".bundle"));
        }
        std::ofstream(root / kReadyMarker).put('\n');
    }
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files.size() == kFileCount;
}

bool RunStage() {
    PatchFolders folders;
    folders.unzipFolder = folder.string();
    std::atomic<float> progress{0.0f};
    std::atomic<bool> stop{false};
    return patch_stages::CheckMd5(folders, StageControl{progress, stop}).error.empty();
}

bool RunMd5sum() {
    std::vector<std::string> args{kMd5sum};
    args.insert(args.end(), files.begin(), files.end());
    return benchsupport::RunProgram(args, "/dev/null").ok;
}

template <class Run> void Measure(benchmark::State& state, Run run, std::vector<double>& seconds) {
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        if (!run()) {
            state.SkipWithError("the run failed");
            return;
        }
        const double elapsed = benchsupport::SecondsSince(start);
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
    }
}

void BM_Md5sum(benchmark::State& state) {
    Measure(state, RunMd5sum, md5sumSeconds);
}

void BM_Md5Stage(benchmark::State& state) {
    Measure(state, RunStage, stageSeconds);
}

BENCHMARK(BM_Md5sum)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5Stage)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (::access(kMd5sum, X_OK) != 0) {
        std::fprintf(stderr, "md5sum is not installed\n");
        return 1;
    }
    const uint64_t total = benchsupport::BytesFromEnvironment(kSizeVariable, kDefaultMiB);
    if (!PrepareFiles(total)) {
        std::fprintf(stderr, "cannot build the benchmark files\n");
        return 1;
    }
    if (!RunStage() || !RunMd5sum()) {
        std::fprintf(stderr, "a warm-up run failed\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double peer = benchsupport::Median(md5sumSeconds);
    const double ours = benchsupport::Median(stageSeconds);
    std::printf("%d files, %.0f MiB\n", kFileCount, static_cast<double>(total) / (1 << 20));
    std::printf("md5sum    median %.1f ms\n", peer * 1000);
    std::printf("MD5 stage median %.1f ms\n", ours * 1000);
    std::printf("speed ratio (md5sum time / MD5 stage time): %.2fx (target 1.0x)\n",
                ours > 0 ? peer / ours : 0.0);
    return 0;
}
