// The door manager's late update with 1,000 figures and 200 doors spread over the grid, against
// brute force: every figure's box against every door's box (200,000 bounds tests). The frame also
// runs the doors' own updates (their re-filing check and timer). Prints the ratio.
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/NavSpline/NavSplineAgent.h"
#include "Scripts/Sim/SimDoor.h"
#include "Scripts/Sim/SimDoorManager.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kAgents = 1000;
constexpr int kDoors = 200;

std::vector<std::shared_ptr<NavSplineAgent>> agents;
std::vector<SimDoor*> doors;

void Populate() {
    engine::World::Reset();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-25.0f, 29.0f), z(-30.0f, 30.0f), turn(0.0f, 360.0f);
    for (int i = 0; i < kDoors; ++i) {
        auto* object = engine::SceneObject::Create("door");
        object->GetTransform().SetPosition({x(random), 0.0f, z(random)});
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 3.0f, 0.3f});
        doors.push_back(object->AddComponent<SimDoor>());
    }
    SimDoorManager& manager = *SimDoorManager::Instance();
    for (int i = 0; i < kAgents; ++i) {
        auto* object = engine::SceneObject::Create("figure");
        object->GetTransform().SetPosition({x(random), 0.0f, z(random)});
        object->GetTransform().SetEulerAngles({0.0f, turn(random), 0.0f});
        agents.push_back(std::make_shared<NavSplineAgent>("town", &object->GetTransform(), nullptr));
        manager.AddAgent(agents.back().get());
        // Tested as if walking.
        manager.SetIgnoreNoMoving(&object->GetTransform(), true);
    }
}

void BM_DoorLateUpdate(benchmark::State& state) {
    for (auto _ : state) {
        engine::World::RunFrame(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
}

void BM_AllPairsBounds(benchmark::State& state) {
    for (auto _ : state) {
        int touching = 0;
        for (const auto& agent : agents) {
            const engine::Bounds box = agent->GetCollider()->GetBounds();
            for (SimDoor* door : doors) {
                if (door->GetComponent<physics::Collider>()->GetBounds().Intersects(box))
                    ++touching;
            }
        }
        benchmark::DoNotOptimize(touching);
    }
}

BENCHMARK(BM_DoorLateUpdate);
BENCHMARK(BM_AllPairsBounds);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    Populate();
    const int status =
        benchsupport::RunAndReport(argc, argv, [](const benchsupport::BestRunReporter& reporter) {
            if (const auto ratio = reporter.Ratio("BM_DoorLateUpdate", "BM_AllPairsBounds"))
                std::printf("door late update / all-pairs bounds tests (%d figures, %d doors): %.3fx\n",
                            kAgents, kDoors, *ratio);
        });
    agents.clear();
    doors.clear();
    engine::World::Reset();
    return status;
}
