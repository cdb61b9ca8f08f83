// A 256 MiB download from nginx on loopback into a file through DownloadHandlerFileRange against
// `curl -s -o FILE` of the same URL, then a download cut at half and resumed, counting the bytes
// nginx sent for both parts. GC_BENCH_DOWNLOAD_MIB sets the file size (default 256).
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Download/DownloadHandlerFileRange.h"
#include "bench/support/CurlDownload.h"
#include "bench/support/DataFiles.h"
#include "bench/support/Timing.h"
#include "tests/support/NginxServer.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

constexpr uint64_t kDefaultMiB = 256;
constexpr const char* kSizeVariable = "GC_BENCH_DOWNLOAD_MIB";
constexpr const char* kUrlPath = "/patches/payload.bin";
constexpr int kTimeoutSeconds = 600;
constexpr int kIterations = 3;
constexpr double kResumeOverheadTarget = 0.01;
constexpr double kThroughputTarget = 0.9;
constexpr uint64_t kPayloadSeed = 7;

struct Fixture {
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::NginxServer> server;
    std::filesystem::path payload;
    uint64_t totalBytes = 0;
};

Fixture* fixture = nullptr;
double bestHandler = 0;
double bestCurl = 0;

struct Download {
    std::unique_ptr<web::Request> request;
    DownloadHandlerFileRange* handler = nullptr;
};

Download Start(const std::filesystem::path& target) {
    Download download{web::Request::Get(fixture->server->Url(kUrlPath))};
    download.request->SetTimeout(kTimeoutSeconds);
    auto handler = std::make_unique<DownloadHandlerFileRange>(target.string(), *download.request);
    download.handler = handler.get();
    download.request->SetDownloadHandler(std::move(handler));
    download.request->Send();
    return download;
}

// Drains the main-thread queue until the request is done; `step` may end it early.
void Drive(Download& download, const std::function<void()>& step = {}) {
    while (!download.request->IsDone()) {
        if (engine::Dispatcher::Drain() == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (step) {
            step();
        }
    }
}

void BM_RangeHandler(benchmark::State& state) {
    for (auto _ : state) {
        const auto target = fixture->dir / "handler.bin";
        std::filesystem::remove(target);
        const auto started = benchsupport::Clock::now();
        Download download = Start(target);
        Drive(download);
        const double seconds = benchsupport::SecondsSince(started);
        if (download.request->GetResult() != web::Result::Success ||
            std::filesystem::file_size(target) != fixture->totalBytes) {
            state.SkipWithError("download failed");
            return;
        }
        state.SetIterationTime(seconds);
        benchsupport::KeepBest(bestHandler, seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture->totalBytes));
}

void BM_Curl(benchmark::State& state) {
    benchsupport::CurlIterations(state, fixture->server->Url(kUrlPath), fixture->dir / "curl.bin",
                                 fixture->totalBytes, bestCurl);
}

// Cuts the first request once half the file is written, as a lost connection would, resumes it,
// and prints what nginx sent for both parts against the file's size.
int ResumeOverhead() {
    const auto target = fixture->dir / "resumed.bin";
    std::filesystem::remove(target);
    const size_t logged = fixture->server->AccessLog().size();
    const int64_t half = static_cast<int64_t>(fixture->totalBytes / 2);

    Download first = Start(target);
    Drive(first, [&] {
        if (first.handler->CurrentSize() >= half) {
            first.request->Abort();
        }
    });
    const int64_t kept = first.handler->CurrentSize();
    first.request.reset();
    Download second = Start(target);
    Drive(second);
    const bool whole = second.request->GetResult() == web::Result::Success &&
                       benchsupport::SameBytes(target, fixture->payload);

    const auto entries = fixture->server->WaitForAccessLog(logged + 2, std::chrono::seconds(10));
    if (!whole || entries.size() != logged + 2) {
        std::printf("resumed download failed: %s\n", second.request->GetError().c_str());
        return 1;
    }
    const testsupport::NginxLogEntry& cut = entries[logged];
    const testsupport::NginxLogEntry& rest = entries[logged + 1];
    const double size = static_cast<double>(fixture->totalBytes);
    const int64_t sent = cut.bytesSent + rest.bytesSent;
    // Sent before the cut but never written: socket buffers and the transfer's read-ahead.
    const int64_t lost = cut.bodyBytesSent - kept;
    std::printf("resume: cut at %.1f%% of %llu bytes, %lld bytes kept; nginx sent %lld + %lld bytes, %lld of "
                "them in flight at the cut\n",
                100.0 * static_cast<double>(kept) / size,
                static_cast<unsigned long long>(fixture->totalBytes), static_cast<long long>(kept),
                static_cast<long long>(cut.bytesSent), static_cast<long long>(rest.bytesSent),
                static_cast<long long>(lost));
    std::printf("bytes sent for the resumed download: %+.3f%% over the file's size (target <= %.0f%%); "
                "without those in flight at the cut: %+.4f%%\n",
                100.0 * (static_cast<double>(sent) / size - 1.0), 100.0 * kResumeOverheadTarget,
                100.0 * (static_cast<double>(sent - lost) / size - 1.0));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Fixture data;
    data.totalBytes = benchsupport::BytesFromEnvironment(kSizeVariable, kDefaultMiB);
    data.payload = data.dir / "served" / "patches" / "payload.bin";
    fixture = &data;
    benchsupport::WriteRandomFile(data.payload, data.totalBytes, kPayloadSeed);
    data.server = std::make_unique<testsupport::NginxServer>(data.dir / "served");
    if (!data.server->IsRunning()) {
        std::printf("nginx did not start: %s\n", data.server->GetError().c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("DownloadHandlerFileRange from nginx", BM_RangeHandler)
        ->UseManualTime()
        ->Iterations(kIterations)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("curl -s -o from nginx", BM_Curl)
        ->UseManualTime()
        ->Iterations(kIterations)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (bestHandler > 0 && bestCurl > 0) {
        std::printf("throughput ratio DownloadHandlerFileRange / curl: %.2f (best of %d: %.3f s vs %.3f s, "
                    "%.0f MiB; target >= %.1f)\n",
                    bestCurl / bestHandler, kIterations, bestHandler, bestCurl,
                    static_cast<double>(data.totalBytes) / (1 << 20), kThroughputTarget);
    }
    return ResumeOverhead();
}
