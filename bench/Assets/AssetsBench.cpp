// Decoding a large bundle through BundleStream against plain reads and the naive per-byte loop, and the
// file MD5 helper against md5sum. Bundle size: GC_BENCH_BUNDLE_MIB (default 64; the target runs use 256).
#include "Platform/Assets/FileDigest.h"
#include "Scripts/Framework/AssetSystem/BundleCodec.h"
#include "Scripts/Framework/AssetSystem/BundleStream.h"
#include "bench/support/BestRunReporter.h"
#include "bench/support/Timing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Shared by the three reading benchmarks, so their ratios compare the same number of bytes per
// call.
constexpr size_t ReadSize = 1024;
constexpr uint8_t KeyA = 0x6B;
constexpr uint8_t KeyB = 0xE5;
constexpr const char* BundleName = "bench/large";
constexpr const char* SizeVariable = "GC_BENCH_BUNDLE_MIB";
constexpr size_t DefaultMib = 64;

// Returns a reference to one static string: main assigns the path through it, and the benchmarks,
// which take no arguments of their own, read it back.
std::string& BundlePath() {
    static std::string path;
    return path;
}

size_t BundleBytes() {
    return benchsupport::BytesFromEnvironment(SizeVariable, DefaultMib);
}

// Writes whole chunks of 1 MiB, so the file has exactly the given size only for a multiple of
// that: 2,500,000 bytes would give three chunks, 3,145,728 bytes.
void WriteBundle(const std::string& path, size_t size) {
    // The fixed seed gives the same bundle content on every run.
    std::mt19937 random(1);
    std::vector<uint8_t> chunk(1 << 20);
    const BundleKey key = BundleCodec::MakeKey(BundleName, KeyA, KeyB);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (size_t at = 0; at < size; at += chunk.size()) {
        for (uint8_t& b : chunk) {
            b = static_cast<uint8_t>(random());
        }
        // The coding depends on the position in the file, so the chunk's offset goes in; with 0
        // for each chunk, the later ones would not match what a reader decodes at their real
        // positions.
        BundleCodec::Encode(chunk.data(), chunk.size(), at, key);
        std::fwrite(chunk.data(), 1, chunk.size(), file);
    }
    std::fclose(file);
}

// The baseline. Opening and closing are inside the timed loop, as the stream's construction is in
// BundleStreamReads.
void PlainReads(benchmark::State& state) {
    std::vector<uint8_t> buffer(ReadSize);
    for (auto _ : state) {
        std::FILE* file = std::fopen(BundlePath().c_str(), "rb");
        size_t total = 0;
        size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, ReadSize, file)) > 0) {
            total += got;
        }
        std::fclose(file);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BundleBytes()));
}

// A new stream for each iteration, because one pass reads it to the end. Its set-up therefore
// counts towards the time.
void BundleStreamReads(benchmark::State& state) {
    std::vector<uint8_t> buffer(ReadSize);
    for (auto _ : state) {
        BundleStream stream(BundlePath(), BundleName, KeyA, KeyB);
        size_t total = 0;
        int got = 0;
        // Read reports its count as an int, and the loop ends at zero or below, so the cast to
        // size_t never sees a negative number.
        while ((got = stream.Read(buffer.data(), 0, static_cast<int>(ReadSize))) > 0) {
            total += static_cast<size_t>(got);
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BundleBytes()));
}

// Decides for every byte on its own whether it is coded, as the loop would without skipping periods.
void NaivePerByteReads(benchmark::State& state) {
    std::vector<uint8_t> buffer(ReadSize);
    // Made once before the timed loop, so this figure covers reading and decoding only.
    const BundleKey key = BundleCodec::MakeKey(BundleName, KeyA, KeyB);
    for (auto _ : state) {
        std::FILE* file = std::fopen(BundlePath().c_str(), "rb");
        uint64_t position = 0;
        size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, ReadSize, file)) > 0) {
            for (size_t i = 0; i < got; ++i) {
                // The test needs the offset in the file, not in the buffer: in the second read,
                // position is 1024, so buffer byte 10 is looked up as 1034.
                if (BundleCodec::IsCoded(position + i, key)) {
                    buffer[i] = BundleCodec::DecodeByte(buffer[i], position + i, key);
                }
            }
            // Advances by what was really read, as the last read may be shorter than the buffer.
            position += got;
        }
        std::fclose(file);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BundleBytes()));
}

void FileMd5(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(assets::FileMd5(BundlePath()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BundleBytes()));
}

// Reports the seconds measured around the command instead of the loop's own time, which is why its
// registration below needs UseManualTime.
void Md5sumTool(benchmark::State& state) {
    const std::string command = "md5sum '" + BundlePath() + "' > /dev/null";
    for (auto _ : state) {
        const std::optional<double> seconds = benchsupport::TimeCommand(command);
        if (!seconds) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError("md5sum failed");
            return;
        }
        state.SetIterationTime(*seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BundleBytes()));
}

BENCHMARK(PlainReads)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BundleStreamReads)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(NaivePerByteReads)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FileMd5)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Md5sumTool)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

void PrintRatio(const benchsupport::BestRunReporter& reporter, const char* label, const char* faster,
                const char* slower, const char* target) {
    // The benchmarks go through the same bundle, so a speed ratio is the time ratio turned over,
    // hence the baseline comes first: 40 ms for plain reads against 50 ms for the stream gives 40
    // / 50 = 0.8. Without a ratio, nothing is printed.
    if (const auto ratio = reporter.Ratio(slower, faster)) {
        fmt::print("{}: {:.3f} {}\n", label, *ratio, target);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "gc-bench-bundle.bundle";
    // Must come before WriteBundle and the run, which both take the path from here.
    BundlePath() = path.string();
    WriteBundle(BundlePath(), BundleBytes());
    fmt::print("bundle: {} MiB at {}\n", BundleBytes() >> 20, BundlePath());

    benchmark::Initialize(&argc, argv);
    benchsupport::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "BundleStream / plain read throughput", "BundleStreamReads", "PlainReads",
               "(target >= 0.8)");
    PrintRatio(reporter, "naive per-byte loop / plain read throughput", "NaivePerByteReads", "PlainReads",
               "");
    PrintRatio(reporter, "FileMd5 / md5sum speed", "FileMd5", "Md5sumTool", "(target >= 0.95)");
    benchmark::Shutdown();
    std::filesystem::remove(path);
    return 0;
}
