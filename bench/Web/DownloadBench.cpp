// A download through web::Request into a file against `curl -s -o FILE`, same loopback URL.
// GC_BENCH_WEB_MIB sets the file size (default 256).
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Web/DownloadHandlerFile.h"
#include "Platform/Web/Request.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace {

constexpr uint64_t kDefaultMiB = 256;
constexpr const char* kSizeVariable = "GC_BENCH_WEB_MIB";
constexpr const char* kPath = "/files/payload.bin";

struct Fixture {
    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    uint64_t totalBytes = 0;
};

Fixture* fixture = nullptr;
double bestWeb = 0;
double bestCurl = 0;

uint64_t TotalBytes() {
    const char* value = std::getenv(kSizeVariable);
    const uint64_t mib = value ? std::strtoull(value, nullptr, 10) : kDefaultMiB;
    return (mib > 0 ? mib : kDefaultMiB) << 20;
}

void WritePayload(const std::filesystem::path& path, uint64_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    std::mt19937_64 random(3);
    std::vector<uint64_t> block((1 << 20) / sizeof(uint64_t));
    for (uint64_t written = 0; written < size; written += 1 << 20) {
        for (auto& word : block) {
            word = random();
        }
        out.write(reinterpret_cast<const char*>(block.data()),
                  static_cast<std::streamsize>(std::min<uint64_t>(size - written, 1 << 20)));
    }
}

void Record(double& best, double seconds) {
    best = best == 0 ? seconds : std::min(best, seconds);
}

void BM_WebRequest(benchmark::State& state) {
    for (auto _ : state) {
        const auto target = fixture->dir / "web.bin";
        std::filesystem::remove(target);
        const auto started = std::chrono::steady_clock::now();
        auto request = web::Request::Get(fixture->server.Url(kPath));
        request->SetDownloadHandler(std::make_unique<web::DownloadHandlerFile>(target));
        request->Send();
        while (!request->IsDone()) {
            if (engine::Dispatcher::Drain() == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (request->GetResult() != web::Result::Success ||
            std::filesystem::file_size(target) != fixture->totalBytes) {
            state.SkipWithError("download failed");
            return;
        }
        state.SetIterationTime(seconds);
        Record(bestWeb, seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture->totalBytes));
}

void BM_Curl(benchmark::State& state) {
    for (auto _ : state) {
        const auto target = fixture->dir / "curl.bin";
        std::filesystem::remove(target);
        const std::string command =
            "curl -s -o '" + target.string() + "' '" + fixture->server.Url(kPath) + "'";
        const auto started = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0 || std::filesystem::file_size(target) != fixture->totalBytes) {
            state.SkipWithError("curl failed");
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);
        Record(bestCurl, seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture->totalBytes));
}

} // namespace

int main(int argc, char** argv) {
    Fixture data;
    data.totalBytes = TotalBytes();
    fixture = &data;
    WritePayload(data.dir / "served" / "payload.bin", data.totalBytes);
    data.server.ServeDirectory(data.dir / "served", "/files");
    benchmark::RegisterBenchmark("web::Request to file", BM_WebRequest)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("curl -s -o", BM_Curl)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (bestWeb > 0 && bestCurl > 0) {
        std::printf(
            "throughput ratio web / curl: %.2f (best of 3: %.3f s vs %.3f s, %.0f MiB; target >= 0.9)\n",
            bestCurl / bestWeb, bestWeb, bestCurl, static_cast<double>(fixture->totalBytes) / (1 << 20));
    }
    return 0;
}
