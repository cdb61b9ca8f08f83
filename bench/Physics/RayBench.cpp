// A ray query over 10,000 box colliders against a brute-force loop doing the same slab test per
// box, with each box's matrix read from its transform as the query does. The query has no broad
// phase: every collider is tested. Prints the ratio (target: at most 1.2).
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/BoxShape.h"
#include "Platform/Physics/Physics.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr int kColliders = 10000;

std::vector<physics::BoxCollider*>& Boxes() {
    static std::vector<physics::BoxCollider*> boxes;
    return boxes;
}

void Populate() {
    engine::World::Reset();
    Boxes().clear();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-500.0f, 500.0f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    for (int i = 0; i < kColliders; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("box");
        object->GetTransform().SetPosition({place(random), 0.0f, place(random)});
        object->GetTransform().SetEulerAngles({0.0f, turn(random), 0.0f});
        auto* box = object->AddComponent<physics::BoxCollider>();
        box->SetSize({2.0f, 2.0f, 2.0f});
        Boxes().push_back(box);
    }
}

const engine::Ray kRay({-600.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.01f});

void BM_PhysicsRaycast(benchmark::State& state) {
    for (auto _ : state) {
        physics::RaycastHit hit;
        benchmark::DoNotOptimize(physics::Physics::Raycast(kRay, hit));
        benchmark::DoNotOptimize(hit.distance);
    }
}

void BM_BruteForceSlabs(benchmark::State& state) {
    for (auto _ : state) {
        float nearest = std::numeric_limits<float>::infinity();
        for (physics::BoxCollider* box : Boxes()) {
            float distance = 0.0f;
            glm::vec3 normal;
            if (physics::RayBox(kRay, box->GetTransform().GetLocalToWorldMatrix(), box->GetCenter(),
                                glm::abs(box->GetSize()) * 0.5f, nearest, distance, normal)) {
                nearest = distance;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
}

BENCHMARK(BM_PhysicsRaycast);
BENCHMARK(BM_BruteForceSlabs);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    Populate();
    int status = benchsupport::RunAndPrintRatio(
        argc, argv, "BM_PhysicsRaycast", "BM_BruteForceSlabs",
        "Raycast / brute-force slab loop over " + std::to_string(kColliders) + " boxes", 1.2);
    engine::World::Reset();
    return status;
}
