// Frame overhead: World::RunFrame over 10,000 components with an empty Update, against a plain
// loop of 10,000 virtual calls. Prints the ratio (target: at most 3).
#include "Platform/Engine/Component.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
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
    return benchsupport::RunAndPrintRatio(
        argc, argv, "BM_RunFrame", "BM_PlainVirtualLoop",
        "RunFrame / plain loop of " + std::to_string(kComponents) + " virtual calls", 3.0);
}
