#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/Screen.h"
#include "Scripts/WorldMap/Grid/BaseMapGrid.h"
#include "Scripts/WorldMap/Grid/GridUpdater.h"
#include "bench/support/CountingNew.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

namespace {

constexpr int kWidth = 1200;

struct StillCell : BaseMapGrid<std::uint8_t> {
    void Initialize(std::int32_t, std::int32_t, const std::uint8_t&) override {}
    void Clear() override {}
    static bool IsEmpty(std::uint8_t entry) { return entry == 0; }
};

// A top-down view of 100 x 50 cells over a full map.
render::Camera* StillCamera() {
    engine::World::Reset();
    render::Screen::SetResolution(200, 100, false);
    engine::SceneObject* object = engine::SceneObject::Create("camera");
    object->SetTag(std::string(render::camera_texts::MainCameraTag));
    auto* camera = object->AddComponent<render::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(25.0f);
    object->GetTransform().SetPosition({600.0f, 20.0f, 600.0f});
    object->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    return camera;
}

void BM_StreamingPassStillView(benchmark::State& state) {
    render::Camera* camera = StillCamera();
    const std::vector<std::uint8_t> cells(static_cast<size_t>(kWidth) * kWidth, 1);
    GridUpdater<StillCell> updater([camera] { return camera; }, [] { return 1.0f; });
    updater.Update(kWidth, 1, cells);
    updater.Update(kWidth, 1, cells);
    const long long before = benchsupport::HeapAllocations();
    for (auto _ : state)
        updater.Update(kWidth, 1, cells);
    state.counters["cells"] = static_cast<double>(updater.LiveCount());
    state.counters["allocs/pass"] = static_cast<double>(benchsupport::HeapAllocations() - before) /
                                    static_cast<double>(state.iterations());
    engine::World::Reset();
}
BENCHMARK(BM_StreamingPassStillView)->Unit(benchmark::kMicrosecond);

void BM_HashLookupSameKeys(benchmark::State& state) {
    std::unordered_map<std::int32_t, int> live;
    std::vector<std::int32_t> keys;
    for (int z = 574; z <= 626; ++z)
        for (int x = 549; x <= 651; ++x)
            keys.push_back(x + z * 10000);
    for (std::int32_t key : keys)
        live.emplace(key, 0);
    for (auto _ : state) {
        for (std::int32_t key : keys) {
            auto found = live.find(key);
            benchmark::DoNotOptimize(found);
            ++found->second;
        }
    }
    state.counters["cells"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_HashLookupSameKeys)->Unit(benchmark::kMicrosecond);

} // namespace
