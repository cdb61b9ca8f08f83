// Render pass cost: the render phase over 10,000 renderers and 4 cameras with recording off,
// against a plain loop over the same renderers doing the layer test and a sort for each camera.
// Prints the ratio (target: at most 2).
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/Shader.h"
#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRenderers = 10000;
constexpr int kLayers = 4;
// Each camera sees two of the four layers.
constexpr std::array<std::uint32_t, 4> kMasks = {0b0011, 0b0110, 0b1100, 0b1001};

struct Scene {
    std::vector<std::shared_ptr<render::Material>> materials;
    std::vector<render::Renderer*> renderers;
};

Scene BuildScene() {
    engine::World::Reset();
    Scene scene;
    for (int queue : {render::queues::Geometry, render::queues::AlphaTest, render::queues::Transparent})
        scene.materials.push_back(
            std::make_shared<render::Material>(render::Shader::Register("Bench", 1, queue)));
    auto mesh = std::make_shared<render::Mesh>();
    for (int i = 0; i < kRenderers; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("r");
        object->SetLayer(i % kLayers);
        object->AddComponent<render::MeshFilter>()->SetMesh(mesh);
        auto* renderer = object->AddComponent<render::MeshRenderer>();
        renderer->SetSharedMaterial(scene.materials[static_cast<size_t>(i) % scene.materials.size()]);
        renderer->SetSortingOrder((i * 7919) % 101 - 50);
        scene.renderers.push_back(renderer);
    }
    for (std::uint32_t mask : kMasks)
        engine::SceneObject::Create("camera")->AddComponent<render::Camera>()->SetCullingMask(mask);
    return scene;
}

void BM_RenderPass(benchmark::State& state) {
    Scene scene = BuildScene();
    for (auto _ : state)
        render::RenderPipeline::RenderCameras();
    engine::World::Reset();
}

void BM_PlainLayerTestAndSort(benchmark::State& state) {
    Scene scene = BuildScene();
    struct Item {
        const render::Renderer* renderer;
        int sortingOrder;
    };
    std::vector<Item> items;
    for (auto _ : state) {
        for (std::uint32_t mask : kMasks) {
            items.clear();
            for (const render::Renderer* renderer : scene.renderers) {
                if (mask & engine::Layers::MaskOf(renderer->GetLayer()))
                    items.push_back({renderer, renderer->GetSortingOrder()});
            }
            std::sort(items.begin(), items.end(),
                      [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });
            benchmark::DoNotOptimize(items.data());
        }
    }
    engine::World::Reset();
}

BENCHMARK(BM_RenderPass);
BENCHMARK(BM_PlainLayerTestAndSort);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchsupport::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const auto ratio = reporter.Ratio("BM_RenderPass", "BM_PlainLayerTestAndSort")) {
        std::printf("Render pass / plain layer test and sort over %d renderers and %zu cameras: %.2fx "
                    "(target <= 2x): %s\n",
                    kRenderers, kMasks.size(), *ratio, *ratio <= 2.0 ? "met" : "MISSED");
    }
    return 0;
}
