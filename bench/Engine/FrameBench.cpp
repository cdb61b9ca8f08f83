// Frame overhead: World::RunFrame over 10,000 components with an empty Update, against a plain
// loop of 10,000 virtual calls. Prints the ratio (target: at most 3).
#include "Platform/Engine/Component.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kComponents = 10000;
constexpr float kFrameDt = 0.001f;

class EmptyUpdate : public engine::Component {
protected:
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};

// Out of line, so the loop below makes a real call per item as the frame loop does.
struct PlainEmpty : Plain {
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

void BM_RunFrame(benchmark::State& state) {
    engine::World::Reset();
    for (int i = 0; i < kComponents; ++i)
        engine::SceneObject::Create("c")->AddComponent<EmptyUpdate>();
    // The first frames run Start and drop the components from the lists they have nothing for.
    engine::World::RunFrame(kFrameDt);
    engine::World::RunFrame(kFrameDt);
    for (auto _ : state)
        engine::World::RunFrame(kFrameDt);
    engine::World::Reset();
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> owned;
    std::vector<Plain*> items;
    for (int i = 0; i < kComponents; ++i) {
        owned.push_back(std::make_unique<PlainEmpty>());
        items.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (Plain* item : items) {
            benchmark::DoNotOptimize(item);
            item->Update();
        }
    }
}

BENCHMARK(BM_RunFrame);
BENCHMARK(BM_PlainVirtualLoop);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchsupport::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const auto ratio = reporter.Ratio("BM_RunFrame", "BM_PlainVirtualLoop")) {
        std::printf("RunFrame / plain loop of %d virtual calls: %.2fx (target <= 3x): %s\n", kComponents,
                    *ratio, *ratio <= 3.0 ? "met" : "MISSED");
    }
    return 0;
}
