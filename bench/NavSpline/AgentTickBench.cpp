// The navigation manager's tick over 5,000 walking agents against a bare glm loop that moves the
// same figures over the same points: advance a distance, find the segment, interpolate between its
// end points. Both place and turn the figures through their transforms the same way (SetPosition,
// LookAt). Prints the ratio and the heap allocations of one warm tick (there should be none).
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/SplineContainer.h"
#include "Scripts/NavSpline/NavSplineAgent.h"
#include "Scripts/NavSpline/NavSplineManager.h"
#include "bench/support/CountingNew.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kAgents = 5000;
constexpr int kKnots = 200;
constexpr float kSpacing = 10.0f;
constexpr float kDt = 1.0f / 60.0f;

struct Walker {
    engine::Transform* figure = nullptr;
    float distance = 0.0f;
    float speed = 0.0f;
};

std::vector<glm::vec3> points;
std::vector<Walker> walkers;

// One long straight road; every figure walks it end to end at its own speed, from its own start.
void Populate() {
    engine::World::Reset();
    auto* object = engine::SceneObject::Create("road");
    object->SetActive(false);
    auto* container = object->AddComponent<spline::SplineContainer>();
    std::vector<spline::BezierKnot> knots;
    for (int i = 0; i < kKnots; ++i) {
        points.emplace_back(kSpacing * static_cast<float>(i), 0.0f, static_cast<float>(i % 3));
        knots.push_back(spline::BezierKnot{points.back()});
    }
    *container->AddSpline() = spline::Spline(knots, false);
    auto* station = object->AddComponent<NavSplineStation>();
    station->SpecialNodes = {{"Start", {0, 0}}, {"End", {0, kKnots - 1}}};
    object->SetActive(true);
    NavSplineManager& manager = *NavSplineManager::Instance();
    manager.AddStation("road", station);
    for (int i = 0; i < kAgents; ++i) {
        engine::Transform* figure = &engine::SceneObject::Create("figure")->GetTransform();
        NavSplineAgent* agent = manager.CreateAgent("town", figure, nullptr);
        agent->SetLocation("road", std::string("Start"));
        agent->StartNavigate("road", std::string("End"));
        agent->SetSpeed(1.0f + static_cast<float>(i % 7) * 0.1f);
        // Spread the figures along the road.
        agent->Update(static_cast<float>(i % 100));
        walkers.push_back(Walker{&engine::SceneObject::Create("plain")->GetTransform(), agent->GetDistance(),
                                 agent->GetSpeed()});
    }
}

void BM_AgentTick(benchmark::State& state) {
    NavAgentRegistry& agents = NavSplineManager::Instance()->GetAgents();
    for (auto _ : state) {
        agents.Tick(kDt);
        benchmark::ClobberMemory();
    }
}

void BM_GlmInterpolation(benchmark::State& state) {
    const float last = kSpacing * static_cast<float>(kKnots - 1);
    for (auto _ : state) {
        for (Walker& walker : walkers) {
            walker.distance = std::min(walker.distance + walker.speed * kDt, last);
            const float along = walker.distance / kSpacing;
            const size_t c = std::min(static_cast<size_t>(along), static_cast<size_t>(kKnots - 2));
            const float u = along - static_cast<float>(c);
            const glm::vec3 position = glm::mix(points[c], points[c + 1], u);
            walker.figure->SetPosition(position);
            walker.figure->LookAt(position + (points[c + 1] - points[c]));
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_AgentTick);
BENCHMARK(BM_GlmInterpolation);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    Populate();
    NavAgentRegistry& registry = NavSplineManager::Instance()->GetAgents();
    registry.Tick(kDt);
    const long long before = benchsupport::HeapAllocations();
    registry.Tick(kDt);
    const long long allocations = benchsupport::HeapAllocations() - before;
    const int status =
        benchsupport::RunAndReport(argc, argv, [&](const benchsupport::BestRunReporter& reporter) {
            if (const auto ratio = reporter.Ratio("BM_AgentTick", "BM_GlmInterpolation"))
                std::printf("manager tick / bare glm interpolation (%d agents): %.2fx\n", kAgents, *ratio);
            std::printf("heap allocations in one tick of %d agents: %lld\n", kAgents, allocations);
        });
    walkers.clear();
    engine::World::Reset();
    return status;
}
