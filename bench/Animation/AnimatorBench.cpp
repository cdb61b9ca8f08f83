// 2,000 animators stepped by one animation pass against a bare loop advancing 2,000 normalised
// times. Prints the ratio (target: at most 3).
#include "Platform/Animation/Animator.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {
constexpr int kAnimators = 2000;
constexpr float kFrameDt = 1.0f / 60.0f;

// Builds the world that BM_AnimatorPass steps. All the animators are given the same controller.
void Populate() {
    engine::World::Reset();
    nlohmann::json document = {
        {"clips", {{{"name", "idle"}, {"length", 1.3}, {"loop", true}}, {{"name", "walk"}, {"length", 0.9}}}},
        {"layers",
         {{{"name", "Base"},
           {"states", {{{"name", "Idle"}, {"clip", "idle"}}, {{"name", "Walk"}, {"clip", "walk"}}}}}}}};
    std::string error;
    auto controller = animation::AnimatorController::FromJson(document, "bench", error);
    for (int i = 0; i < kAnimators; ++i) {
        auto* animator = engine::SceneObject::Create("figure")->AddComponent<animation::Animator>();
        animator->SetController(controller);
    }
    // One pass ahead of the timed ones, so work done only on a first step stays out of the figure.
    animation::Animator::StepAll(kFrameDt);
}

// Creates nothing itself: main must have called Populate before, and may reset the world only
// after the run.
void BM_AnimatorPass(benchmark::State& state) {
    for (auto _ : state) {
        animation::Animator::StepAll(kFrameDt);
    }
}

// The floor: one multiply-add and one division per item. Time is never wrapped; after the first
// pass it is 1/60 = 0.0167 and the normalised time 0.0167 / 1.3 = 0.0128.
void BM_BareNormalisedTimes(benchmark::State& state) {
    struct Playing {
        float time = 0.0f;
        float length = 1.3f;
        float speed = 1.0f;
        float normalized = 0.0f;
    };
    std::vector<Playing> items(kAnimators);
    for (auto _ : state) {
        for (Playing& item : items) {
            item.time += kFrameDt * item.speed;
            item.normalized = item.time / item.length;
        }
        // Makes the compiler treat the array as read, so it cannot drop the writes.
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_AnimatorPass);
BENCHMARK(BM_BareNormalisedTimes);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    Populate();
    // The two names must stay equal to the functions registered above.
    int status = benchsupport::RunAndPrintRatio(
        argc, argv, "BM_AnimatorPass", "BM_BareNormalisedTimes",
        "Animator pass / bare loop over " + std::to_string(kAnimators) + " animators", 3.0);
    engine::World::Reset();
    return status;
}
