// bspath against Debian's bspatch on one 64 MiB old/new pair, each run in a child process so that wall
// time and peak resident memory are measured the same way for both.
#include "Platform/Patch/Bspath.h"
#include "bench/support/ChildProcess.h"
#include "bench/support/DataFiles.h"
#include "bench/support/Timing.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Applies one patch with two programs and compares their median time and peak memory. main makes
// or reuses the input files, checks with one untimed run that bspath rebuilds the wanted file, and
// then starts the benchmarks. Each iteration is one child process, whose measured time is handed
// to the benchmark library in place of its own clock. Record collects the runs in one Totals per
// program, from which main prints the summary at the end.
constexpr char kBsdiff[] = "/usr/bin/bsdiff";
constexpr char kBspatch[] = "/usr/bin/bspatch";
constexpr std::size_t kFileSize = 64 << 20;
constexpr int kIterations = 5;
constexpr char kReadyMarker[] = "ready";

using benchsupport::ChildRun;
using benchsupport::RunProgram;

// Holds paths, not contents. Both programs write to the same output path, one run after the other.
struct Fixture {
    std::string old;
    std::string wanted;
    std::string patch;
    std::string output;
};

// Kept outside the benchmark functions because main needs the samples after the library has
// finished.
struct Totals {
    std::vector<double> seconds;
    long peakKiB = 0;
};

Fixture fixture;
Totals peerTotals;
Totals oursTotals;

// Replaces an existing file; empty data gives an empty file, which is how the marker is made.
void WriteFile(const std::string& path, const std::vector<unsigned char>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

ChildRun RunOurs() {
    return benchsupport::RunInChild([] {
        // An empty string means success and becomes status 0; a message is printed from the child
        // and becomes 1.
        const std::string error = patch::bspath(fixture.old, fixture.output, fixture.patch);
        if (!error.empty()) {
            std::fprintf(stderr, "bspath: %s\n", error.c_str());
        }
        return error.empty() ? 0 : 1;
    });
}

// A random old file and a new one with a short change, insert or delete every 32 to 128 KiB, so bsdiff
// stays fast and the patch looks like a content update. Cached per size; "ready" is written last.
bool PrepareFixture() {
    // The folder name carries only the size. After a change to the generator below, the cached
    // files stay in use until the folder is removed.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gc_bench_patch_" + std::to_string(kFileSize));
    fixture = {(folder / "old.bin").string(), (folder / "new.bin").string(),
               (folder / "old_new.patch").string(), (folder / "out.bin").string()};
    if (std::filesystem::exists(folder / kReadyMarker)) {
        return true;
    }
    std::filesystem::create_directories(folder);
    std::mt19937_64 rng(64);
    std::vector<unsigned char> old(kFileSize);
    for (auto& byte : old) {
        byte = static_cast<unsigned char>(rng() >> 56);
    }
    std::vector<unsigned char> wanted;
    // Leaves 64 KiB of room for inserted bytes, so that the vector seldom has to move 64 MiB; it
    // can still grow past that.
    wanted.reserve(kFileSize + kFileSize / 1024);
    std::size_t position = 0;
    while (position < old.size()) {
        // Between 32768 and 131071 bytes are copied unchanged, or whatever is left when the end is
        // nearer.
        const std::size_t keep = std::min(old.size() - position, std::size_t{32 << 10} + rng() % (96 << 10));
        wanted.insert(wanted.end(), old.begin() + static_cast<long>(position),
                      old.begin() + static_cast<long>(position + keep));
        position += keep;
        const std::size_t run = 1 + rng() % 64;
        switch (rng() % 3) {
        case 0:
            for (std::size_t i = 0; i < run; ++i) {
                wanted.push_back(static_cast<unsigned char>(rng()));
            }
            break;
        case 1:
            // A delete skips old bytes and may step past the end. The loop test then stops before
            // the unsigned subtraction above could wrap.
            position += run;
            break;
        default:
            // Reads old, so the end is checked for each byte. XOR with a nonzero value makes every
            // byte in the run differ from the old one.
            for (std::size_t i = 0; i < run && position < old.size(); ++i, ++position) {
                wanted.push_back(static_cast<unsigned char>(old[position] ^ 0x5A));
            }
        }
    }
    WriteFile(fixture.old, old);
    WriteFile(fixture.wanted, wanted);
    std::fprintf(stderr, "generating the %zu MiB patch with bsdiff (cached in %s)\n", kFileSize >> 20,
                 folder.c_str());
    // Returning here leaves the marker unwritten, so the next start generates the files again.
    if (!RunProgram({kBsdiff, fixture.old, fixture.wanted, fixture.patch}).ok) {
        return false;
    }
    WriteFile((folder / kReadyMarker).string(), {});
    return true;
}

// A failed run is reported to the library and adds nothing to the totals.
void Record(benchmark::State& state, Totals& totals, const ChildRun& run) {
    if (!run.ok) {
        state.SkipWithError("the patch run failed");
        return;
    }
    state.SetIterationTime(run.seconds);
    totals.seconds.push_back(run.seconds);
    // Keeps the largest peak of any run, so the counter shows the worst case so far and not an
    // average.
    totals.peakKiB = std::max(totals.peakKiB, run.peakKiB);
    state.counters["peak_rss_MiB"] = static_cast<double>(totals.peakKiB) / 1024.0;
}

void BM_DebianBspatch(benchmark::State& state) {
    for (auto _ : state) {
        Record(state, peerTotals, RunProgram({kBspatch, fixture.old, fixture.output, fixture.patch}));
    }
}

void BM_Bspath(benchmark::State& state) {
    for (auto _ : state) {
        Record(state, oursTotals, RunOurs());
    }
}

// The iteration count is fixed, so the library does not choose its own number of these long runs.
// UseManualTime makes it take the time that Record sets.
BENCHMARK(BM_DebianBspatch)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bspath)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (::access(kBsdiff, X_OK) != 0 || ::access(kBspatch, X_OK) != 0) {
        std::fprintf(stderr, "Debian bsdiff/bspatch are not installed\n");
        return 1;
    }
    if (!PrepareFixture()) {
        std::fprintf(stderr, "cannot build the benchmark fixture\n");
        return 1;
    }
    // This run does not go through Record, so it stays out of the median and the peak.
    if (!RunOurs().ok || !benchsupport::SameBytes(fixture.output, fixture.wanted)) {
        std::fprintf(stderr, "bspath does not rebuild the new file\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(fixture.output);
    const double peer = benchsupport::Median(peerTotals.seconds);
    const double ours = benchsupport::Median(oursTotals.seconds);
    std::printf("bspatch median %.1f ms, peak RSS %.1f MiB\n", peer * 1000, peerTotals.peakKiB / 1024.0);
    std::printf("bspath  median %.1f ms, peak RSS %.1f MiB\n", ours * 1000, oursTotals.peakKiB / 1024.0);
    // The two ratios point opposite ways: 300 ms against 200 ms for bspath prints 1.50x, where
    // higher is better, while 60 MiB against 30 MiB for bspath prints 0.50, where lower is better.
    // A zero divisor, as when no run was recorded, prints 0.
    std::printf(
        "speed ratio (bspatch time / bspath time): %.2fx (target 1.5x), peak RSS ratio: %.2f (target <= 1)\n",
        ours > 0 ? peer / ours : 0.0,
        peerTotals.peakKiB > 0 ? static_cast<double>(oursTotals.peakKiB) / peerTotals.peakKiB : 0.0);
    return 0;
}
