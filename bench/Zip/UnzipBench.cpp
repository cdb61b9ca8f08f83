// DecompressToDirectory against `unzip -q -o` on the same archive of 2,000 mixed-size files.
// GC_BENCH_ZIP_MIB sets the uncompressed total (default 200; the full run is 2048).
#include "Scripts/Common/Utility/ZipUtil.h"
#include "bench/support/Timing.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kFileCount = 2000;
constexpr uint64_t kDefaultMiB = 200;
constexpr size_t kPoolBytes = 64u << 20;
constexpr const char* kSizeVariable = "GC_BENCH_ZIP_MIB";

struct Fixture {
    testsupport::TempDir dir;
    std::filesystem::path archive = dir / "bench.zip";
    uint64_t totalBytes = 0;
};

// Points at the Fixture local to main, which sets it before the benchmarks run; the benchmark
// functions take only a State and reach the data through it.
Fixture* fixture = nullptr;
double bestZipUtil = 0;
double bestUnzip = 0;

// Word-like bytes: deflate shrinks them to roughly a third, as with game assets and scripts.
std::string MakePool(std::mt19937_64& random) {
    std::string pool(kPoolBytes, ' ');
    std::uniform_int_distribution<int> letter('a', 'p');
    std::uniform_int_distribution<int> run(1, 9);
    // Each round writes 1 to 9 letters out of 16 and then one byte of any value. Both writes check
    // the end again, since a run can reach it halfway.
    for (size_t i = 0; i < pool.size();) {
        const size_t length = static_cast<size_t>(run(random));
        for (size_t k = 0; k < length && i < pool.size(); ++k) {
            pool[i++] = static_cast<char>(letter(random));
        }
        if (i < pool.size()) {
            pool[i++] = static_cast<char>(random() & 0xff);
        }
    }
    return pool;
}

void BuildArchive(Fixture& data) {
    // The fixed seed gives the same contents and sizes on each run with the same standard library,
    // which keeps results comparable.
    std::mt19937_64 random(7);
    const std::string pool = MakePool(random);
    // Weights are spread evenly on a log scale from 1 to 1000, so about half fall below 32 and the
    // larger files hold much of the total.
    std::uniform_real_distribution<double> logWeight(0.0, std::log(1000.0));
    std::vector<double> weights(kFileCount);
    double sum = 0;
    for (double& weight : weights) {
        weight = std::exp(logWeight(random));
        sum += weight;
    }
    int code = 0;
    zip_t* archive = zip_open(data.archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (int i = 0; i < kFileCount; ++i) {
        // Each file gets its share of totalBytes: at 200 MiB the mean is about 105 kB. The cap
        // leaves 4096 bytes free, so that an offset of up to 4095 never reads past the pool.
        const size_t size =
            std::min(pool.size() - 4096, static_cast<size_t>(weights[i] / sum * data.totalBytes));
        const size_t offset = static_cast<size_t>(random() % 4096);
        const std::string name =
            "assets/group" + std::to_string(i % 40) + "/file" + std::to_string(i) + ".bin";
        // The last 0 leaves the buffer with the caller: libzip neither copies nor frees it and
        // reads it in zip_close, so pool must live until then.
        zip_source_t* source = zip_source_buffer(archive, pool.data() + offset, size, 0);
        zip_file_add(archive, name.c_str(), source, 0);
    }
    if (zip_close(archive) != 0) {
        std::fprintf(stderr, "cannot write the benchmark archive\n");
        std::exit(1);
    }
}

std::filesystem::path FreshFolder(const char* name) {
    const auto folder = fixture->dir / name;
    // Clearing happens before the caller starts its clock, so neither tool is charged for deleting
    // the previous output.
    std::filesystem::remove_all(folder);
    return folder;
}

void BM_ZipUtil(benchmark::State& state) {
    for (auto _ : state) {
        const auto target = FreshFolder("zip-util");
        std::atomic<float> progress{0.0f};
        const auto started = benchsupport::Clock::now();
        ZipUtil::DecompressToDirectory(fixture->archive.string(), target.string(), progress, UINT64_MAX);
        const double seconds = benchsupport::SecondsSince(started);
        state.SetIterationTime(seconds);
        benchsupport::KeepBest(bestZipUtil, seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture->totalBytes));
}

void BM_Unzip(benchmark::State& state) {
    for (auto _ : state) {
        const auto target = FreshFolder("unzip");
        // This time also covers starting the shell and the unzip process.
        const std::optional<double> seconds = benchsupport::TimeCommand(
            "unzip -q -o '" + fixture->archive.string() + "' -d '" + target.string() + "'");
        if (!seconds) {
            state.SkipWithError("unzip failed");
            return;
        }
        state.SetIterationTime(*seconds);
        benchsupport::KeepBest(bestUnzip, *seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture->totalBytes));
}

} // namespace

int main(int argc, char** argv) {
    Fixture data;
    data.totalBytes = benchsupport::BytesFromEnvironment(kSizeVariable, kDefaultMiB);
    fixture = &data;
    BuildArchive(data);
    std::printf("archive: %d files, %.0f MiB uncompressed, %.0f MiB on disk\n", kFileCount,
                static_cast<double>(data.totalBytes) / (1 << 20),
                static_cast<double>(std::filesystem::file_size(data.archive)) / (1 << 20));
    // Manual time counts just what SetIterationTime receives; the fixed 3 iterations match the
    // "best of 3" printed below.
    benchmark::RegisterBenchmark("DecompressToDirectory", BM_ZipUtil)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("unzip -q -o", BM_Unzip)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Above 1 means DecompressToDirectory is faster: 3 s for unzip against 2 s gives 1.50. Nothing
    // is printed when a filter or a failure left one side without a time, and the exit status is 0
    // whatever the ratio.
    if (bestZipUtil > 0 && bestUnzip > 0) {
        std::printf(
            "speed ratio DecompressToDirectory / unzip: %.2f (best of 3: %.3f s vs %.3f s; target >= 1.0)\n",
            bestUnzip / bestZipUtil, bestZipUtil, bestUnzip);
    }
    return 0;
}
