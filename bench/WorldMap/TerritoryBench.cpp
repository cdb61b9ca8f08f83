#include "Platform/Render/Texture2D.h"
#include "Scripts/WorldMap/TerritoryCells.h"
#include "Scripts/WorldMap/TerritoryTexels.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kMapWidth = 1200;
constexpr std::int64_t kSelf = 7;

// Territories of size 5 on a 12-cell grid over the view, owned by a mix of guilds.
TerritoryCells CrowdedView(int count, bool allOwn) {
    TerritoryCells cells;
    cells.Reset(kMapWidth);
    cells.SetSelfGuildId(kSelf);
    for (int n = 0; n < count; ++n) {
        const int x = 350 + (n % 40) * 12;
        const int z = 350 + (n / 40) * 12;
        cells.Add(allOwn ? kSelf : 1 + n % 9, x, z, 5, n, n % 64);
    }
    return cells;
}

// What a refresh at the widest zoom does: every texel of the 512 x 512 square, then the upload.
void BM_TerritoryFullRefresh(benchmark::State& state) {
    const TerritoryCells cells = CrowdedView(1600, false);
    std::vector<render::Color32> pixels(static_cast<size_t>(territory_texels::kTextureSide) *
                                        territory_texels::kTextureSide);
    render::Texture2D texture(territory_texels::kTextureSide, territory_texels::kTextureSide,
                              render::TextureFormat::RG16, false);
    for (auto _ : state) {
        territory_texels::WriteTerritory(cells, 600, 600, territory_texels::kTextureSide, pixels);
        texture.SetPixels32(pixels);
        texture.Apply(false);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(pixels.size() * sizeof(render::Color32)));
}
BENCHMARK(BM_TerritoryFullRefresh)->Unit(benchmark::kMicrosecond);

// The floor: filling the same 1 MiB buffer and copying it once.
void BM_MemsetMemcpy1MiB(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(1 << 20);
    std::vector<std::uint8_t> copy(1 << 20);
    for (auto _ : state) {
        std::memset(buffer.data(), static_cast<int>(state.iterations() & 0xFF), buffer.size());
        std::memcpy(copy.data(), buffer.data(), buffer.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) << 20);
}
BENCHMARK(BM_MemsetMemcpy1MiB)->Unit(benchmark::kMicrosecond);

void BM_RebuildCanPlaceCells(benchmark::State& state) {
    const int territories = static_cast<int>(state.range(0));
    TerritoryCells cells = CrowdedView(territories, true);
    for (auto _ : state) {
        cells.RebuildCanPlaceCells();
        benchmark::DoNotOptimize(cells.GetCanPlaceCells().size());
    }
    // Seconds per territory.
    state.counters["per_territory"] =
        benchmark::Counter(static_cast<double>(territories) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells"] = static_cast<double>(cells.GetCanPlaceCells().size());
}
BENCHMARK(BM_RebuildCanPlaceCells)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

// A full refresh is held against the plain memory traffic of the same bytes.
int main(int argc, char** argv) {
    return benchsupport::RunAndPrintRatio(argc, argv, "BM_TerritoryFullRefresh", "BM_MemsetMemcpy1MiB",
                                          "full territory refresh / 1 MiB memset+memcpy", 20.0);
}
