// Log relay throughput: 8 producer threads into Logger::LogToMainThread while the main thread
// runs frames (the relay swaps and writes each frame), against the floor of that design: a bare
// mutex + vector append with a consumer that swaps. Checks that no line is lost and that each
// thread's lines keep their order; prints the ratio (target: at least 0.7 of the floor).
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/World.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Logger/LoggerHelper.h"
#include "Scripts/Common/Logger/LoggerTexts.h"
#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int kProducers = 8;
constexpr int kLinesPerProducer = 20000;
// Used by both benchmarks and taken apart by OrderCheck::See, which relies on the 't' and on a
// single character between the numbers.
constexpr const char* kLineFormat = "t{0} {1}";
constexpr float kFrameDt = 0.016f;

using Clock = std::chrono::steady_clock;

// Checks each line "t<thread> <seq>" against the next number expected from that thread.
struct OrderCheck {
    // The sequence number expected next from each thread. It starts again at 0 for each iteration,
    // while the two counts below add up over all of them.
    std::vector<int> next = std::vector<int>(kProducers, 0);
    long lost = 0;
    long misordered = 0;

    void See(std::string_view line) {
        // Only digits and a space follow the line's own 't', so the last 't' is the right one
        // whatever text stands in front.
        if (size_t at = line.rfind('t'); at != std::string_view::npos)
            line.remove_prefix(at + 1);
        int thread = 0;
        int seq = 0;
        auto parsed = std::from_chars(line.data(), line.data() + line.size(), thread);
        if (parsed.ec != std::errc() || thread < 0 || thread >= kProducers) {
            ++misordered;
            return;
        }
        // The first parse stopped at the space, so the sequence number starts one further on: "t3
        // 17" gives thread 3, then 17.
        std::from_chars(parsed.ptr + 1, line.data() + line.size(), seq);
        if (seq != next[thread])
            ++misordered;
        // Goes on from the number just seen, so one gap counts once: 4, 6, 7 adds one to
        // misordered and leaves 8 expected.
        next[thread] = seq + 1;
    }

    // Counts lines missing at the end of a thread: if its last number was 19,989, next is 19,990
    // and 10 are lost. A gap further up shows in misordered instead, so a clean result needs both
    // counts at zero.
    void Finish() {
        for (int count : next)
            lost += kLinesPerProducer - count;
    }
};

// Runs the producers to the end; returns the seconds they took.
template <class Produce> double RunProducers(Produce produce) {
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kProducers; ++t) {
        // The thread number is copied because the loop changes it while threads run. The callable
        // is shared by reference and called from all producers at once, so it must do its own
        // locking.
        threads.emplace_back([&, t] {
            for (int seq = 0; seq < kLinesPerProducer; ++seq)
                produce(t, seq);
        });
    }
    for (auto& thread : threads)
        thread.join();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Report(benchmark::State& state, const OrderCheck& check) {
    state.counters["lost"] = static_cast<double>(check.lost);
    state.counters["misordered"] = static_cast<double>(check.misordered);
    // Gives 160,000 lines per iteration, from which the library derives the items_per_second
    // counter that Rate looks up.
    state.SetItemsProcessed(state.iterations() * kProducers * kLinesPerProducer);
}

void BM_LoggerRelay(benchmark::State& state) {
    engine::World::Reset();
    ComponentSingleton<LoggerHelper>::Instance()->Startup();
    OrderCheck check;
    // See takes no lock, so this counts on lines reaching the listener from one thread at a time.
    int listener = engine::LogSink::AddLogReceived(
        [&](const std::string& message, const std::string&, engine::LogType) { check.See(message); });
    for (auto _ : state) {
        check.next.assign(kProducers, 0);
        double seconds = 0;
        std::atomic<bool> producing{true};
        // The producers are started and joined on a thread of their own, since this one has to run
        // frames meanwhile.
        std::thread producers([&] {
            seconds = RunProducers([](int t, int seq) { Logger::LogToMainThread(kLineFormat, t, seq); });
            producing = false;
        });
        while (producing)
            engine::World::RunFrame(kFrameDt);
        // The join makes the seconds written by that thread visible here.
        producers.join();
        // Lines queued after the loop's last frame are still waiting. Without this frame, Finish
        // would count them as lost.
        engine::World::RunFrame(kFrameDt);
        check.Finish();
        state.SetIterationTime(seconds);
    }
    // The listener refers to the local check, so it must go before the function returns.
    engine::LogSink::RemoveLogReceived(listener);
    Report(state, check);
    engine::World::Reset();
}

void BM_MutexVectorFloor(benchmark::State& state) {
    std::mutex lock;
    std::vector<LoggerHelper::log_info> pending;
    std::vector<LoggerHelper::log_info> replay;
    OrderCheck check;
    for (auto _ : state) {
        check.next.assign(kProducers, 0);
        double seconds = 0;
        std::atomic<bool> producing{true};
        auto drain = [&] {
            {
                // Held for the swap only, so producers do not wait while lines are checked.
                std::lock_guard guard(lock);
                pending.swap(replay);
            }
            for (const auto& line : replay)
                check.See(line.msg);
            // The next swap hands this vector to the producers. Left uncleared, its lines would
            // come round and be checked again.
            replay.clear();
        };
        std::thread producers([&] {
            seconds = RunProducers([&](int t, int seq) {
                // Formatted before the lock is taken, so that only the append is serialised.
                std::string line = fmt::format(fmt::runtime(kLineFormat), t, seq);
                std::lock_guard guard(lock);
                pending.push_back({LoggerHelper::LOG_TYPE::LOG, std::move(line)});
            });
            producing = false;
        });
        while (producing)
            drain();
        producers.join();
        drain();
        check.Finish();
        state.SetIterationTime(seconds);
    }
    Report(state, check);
}

BENCHMARK(BM_LoggerRelay)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MutexVectorFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// Throughput in lines per second, when the run counted its items.
std::optional<double> Rate(const benchsupport::BestRunReporter& reporter, const std::string& name) {
    const auto* run = reporter.Find(name);
    if (!run) {
        return std::nullopt;
    }
    auto items = run->counters.find("items_per_second");
    if (items == run->counters.end()) {
        return std::nullopt;
    }
    return items->second;
}

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchsupport::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& entry : reporter.Runs()) {
        const auto& run = entry.second;
        // Each benchmark here must have called Report, because at() throws when a counter is
        // missing.
        const double count = run.counters.at("lost") + run.counters.at("misordered");
        std::printf("%s: %s\n", run.benchmark_name().c_str(),
                    count == 0 ? "no line lost, per-thread order kept" : "LINES LOST OR OUT OF ORDER");
    }
    const auto relay = Rate(reporter, "BM_LoggerRelay");
    const auto floor = Rate(reporter, "BM_MutexVectorFloor");
    // Higher is better here: 7 million lines a second against a floor of 10 million gives 0.70.
    // Without both rates, or with a floor of zero, no ratio is printed.
    if (relay && floor && *floor > 0) {
        const double ratio = *relay / *floor;
        std::printf("relay / mutex+vector floor throughput: %.2f (target >= 0.7): %s\n", ratio,
                    ratio >= 0.7 ? "met" : "MISSED");
    }
    return 0;
}
