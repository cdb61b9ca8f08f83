// A download through web::Request into a file against `curl -s -o FILE`, same loopback URL.
// GC_BENCH_WEB_MIB sets the file size (default 256).
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Web/DownloadHandlerFile.h"
#include "Platform/Web/Request.h"
#include "bench/support/CurlDownload.h"
#include "bench/support/DataFiles.h"
#include "bench/support/Timing.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr uint64_t kDefaultMiB = 256;
constexpr const char* kSizeVariable = "GC_BENCH_WEB_MIB";
constexpr const char* kPath = "/files/payload.bin";
constexpr uint64_t kPayloadSeed = 3;

struct Fixture {
    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    uint64_t totalBytes = 0;
};

Fixture* fixture = nullptr;
double bestWeb = 0;
double bestCurl = 0;

void BM_WebRequest(benchmark::State& state) {
    for (auto _ : state) {
        const auto target = fixture->dir / "web.bin";
        std::filesystem::remove(target);
        const auto started = benchsupport::Clock::now();
        auto request = web::Request::Get(fixture->server.Url(kPath));
        request->SetDownloadHandler(std::make_unique<web::DownloadHandlerFile>(target));
        request->Send();
        while (!request->IsDone()) {
            if (engine::Dispatcher::Drain() == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        const double seconds = benchsupport::SecondsSince(started);
        if (request->GetResult() != web::Result::Success ||
            std::filesystem::file_size(target) != fixture->totalBytes) {
            state.SkipWithError("download failed");
            return;
        }
        state.SetIterationTime(seconds);
        benchsupport::KeepBest(bestWeb, seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture->totalBytes));
}

void BM_Curl(benchmark::State& state) {
    benchsupport::CurlIterations(state, fixture->server.Url(kPath), fixture->dir / "curl.bin",
                                 fixture->totalBytes, bestCurl);
}

} // namespace

int main(int argc, char** argv) {
    Fixture data;
    data.totalBytes = benchsupport::BytesFromEnvironment(kSizeVariable, kDefaultMiB);
    fixture = &data;
    benchsupport::WriteRandomFile(data.dir / "served" / "payload.bin", data.totalBytes, kPayloadSeed);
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
