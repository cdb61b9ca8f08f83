// Pooled spawn and despawn against instantiate and destroy, and against a bare vector free list
// of the same objects, with 1, 10 and 100 templates in one pool. Prints both ratios per count.
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Scripts/Common/PoolManager/SpawnPool.h"
#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kTemplateCounts[] = {1, 10, 100};

std::vector<engine::SceneObject*> MakeTemplates(int count) {
    engine::World::Reset();
    std::vector<engine::SceneObject*> templates;
    for (int i = 0; i < count; ++i) {
        auto* prefab = engine::SceneObject::Create("T" + std::to_string(i));
        engine::SceneObject::Create("child", prefab);
        templates.push_back(prefab);
    }
    return templates;
}

void Pooled(benchmark::State& state, int count) {
    auto templates = MakeTemplates(count);
    pools::SpawnPool* pool = pools::PoolManager::Pools().Create("Bench");
    for (auto* prefab : templates)
        pool->Despawn(pool->Spawn(prefab));
    size_t next = 0;
    for (auto _ : state) {
        engine::Transform* instance = pool->Spawn(templates[next]);
        benchmark::DoNotOptimize(instance);
        pool->Despawn(instance);
        next = (next + 1) % templates.size();
    }
    pools::PoolManager::Pools().DestroyAll();
    engine::World::Reset();
}

void InstantiateDestroy(benchmark::State& state, int count) {
    auto templates = MakeTemplates(count);
    size_t next = 0;
    for (auto _ : state) {
        engine::SceneObject* instance = engine::Instantiate(*templates[next]);
        benchmark::DoNotOptimize(instance);
        engine::Object::DestroyImmediate(instance);
        next = (next + 1) % templates.size();
    }
    engine::World::Reset();
}

void VectorFreeList(benchmark::State& state, int count) {
    auto templates = MakeTemplates(count);
    std::vector<std::vector<engine::SceneObject*>> free(templates.size());
    for (size_t i = 0; i < templates.size(); ++i) {
        auto* instance = engine::Instantiate(*templates[i]);
        instance->SetActive(false);
        free[i].push_back(instance);
    }
    size_t next = 0;
    for (auto _ : state) {
        auto& list = free[next];
        engine::SceneObject* instance = list.back();
        list.pop_back();
        instance->SetActive(true);
        benchmark::DoNotOptimize(instance);
        instance->SetActive(false);
        list.push_back(instance);
        next = (next + 1) % templates.size();
    }
    engine::World::Reset();
}

std::string Name(const char* kind, int count) { return std::string(kind) + "_" + std::to_string(count); }

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    for (int count : kTemplateCounts) {
        benchmark::RegisterBenchmark(Name("Pooled", count).c_str(), Pooled, count);
        benchmark::RegisterBenchmark(Name("InstantiateDestroy", count).c_str(), InstantiateDestroy, count);
        benchmark::RegisterBenchmark(Name("VectorFreeList", count).c_str(), VectorFreeList, count);
    }
    benchmark::Initialize(&argc, argv);
    benchsupport::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int count : kTemplateCounts) {
        auto instantiate = reporter.Ratio(Name("InstantiateDestroy", count), Name("Pooled", count));
        auto freeList = reporter.Ratio(Name("Pooled", count), Name("VectorFreeList", count));
        if (instantiate && freeList)
            std::printf("%d templates: instantiate+destroy / pooled = %.2fx, pooled / vector free list = %.2fx\n",
                        count, *instantiate, *freeList);
    }
    benchmark::Shutdown();
    return 0;
}
