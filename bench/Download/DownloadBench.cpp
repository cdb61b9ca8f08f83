// A 256 MiB download from nginx on loopback into a file through DownloadHandlerFileRange against
// `curl -s -o FILE` of the same URL, then a download cut at half and resumed, counting the bytes
// the resumed request asked for again (already on disk) apart from those nginx had in flight at the
// cut. GC_BENCH_DOWNLOAD_MIB sets the file size (default 256).
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Download/DownloadHandlerFileRange.h"
#include "bench/support/CurlDownload.h"
#include "bench/support/DataFiles.h"
#include "bench/support/Timing.h"
#include "tests/support/NginxServer.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>

namespace {

constexpr uint64_t kDefaultMiB = 256;
constexpr const char* kSizeVariable = "GC_BENCH_DOWNLOAD_MIB";
constexpr const char* kUrlPath = "/patches/payload.bin";
constexpr const char* kRangePrefix = "bytes=";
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
    auto handler = std::make_unique<DownloadHandlerFileRange>(target.string(), *download.request,
                                                              [](int64_t) { return true; });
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

// The offset a "bytes=N-" request asked from; -1 when it asked for none.
int64_t RangeStart(const std::string& range) {
    int64_t first = -1;
    const std::string_view text(range);
    if (text.starts_with(kRangePrefix)) {
        std::from_chars(text.data() + std::strlen(kRangePrefix), text.data() + text.size(), first);
    }
    return first;
}

double Percent(int64_t bytes) {
    return 100.0 * static_cast<double>(bytes) / static_cast<double>(fixture->totalBytes);
}

// Cuts the first request once half the file is written, as a lost connection would, and resumes it.
// Prints the bytes the resumed request asked for although they were on disk (what resuming must
// avoid; the target is for these) apart from the bytes nginx sent before the cut that never reached
// the file (socket buffers and the transfer's read-ahead, lost with the connection, not asked again).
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
    const int64_t askedFrom = RangeStart(rest.range);
    if (askedFrom < 0) {
        std::printf("resumed request carried no range: %s\n", rest.range.c_str());
        return 1;
    }
    const auto size = static_cast<int64_t>(fixture->totalBytes);
    const int64_t askedAgain = std::max<int64_t>(0, kept - askedFrom);
    const int64_t inFlight = cut.bodyBytesSent - kept;
    const int64_t sent = cut.bytesSent + rest.bytesSent;
    std::printf("resume: cut at %.1f%% of %lld bytes, %lld bytes kept; the resumed request asked from byte "
                "%lld and got %lld body bytes\n",
                Percent(kept), static_cast<long long>(size), static_cast<long long>(kept),
                static_cast<long long>(askedFrom), static_cast<long long>(rest.bodyBytesSent));
    std::printf("asked for again although on disk: %lld bytes, %.4f%% of the file (target <= %.0f%%)\n",
                static_cast<long long>(askedAgain), Percent(askedAgain), 100.0 * kResumeOverheadTarget);
    std::printf("in flight at the cut, sent but never written: %lld bytes, %.4f%% of the file\n",
                static_cast<long long>(inFlight), Percent(inFlight));
    std::printf("all bytes nginx sent, headers included: %+.4f%% over the file's size\n",
                Percent(sent - size));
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
