/*
 * Times the loading of two synthetic world map tables and the building of lookup tables from them,
 * next to a plain memcpy of the same bytes. DecorationTable and BlockTable each fill a byte vector
 * on first use and hand out that same vector afterwards, so both benchmarks work on identical
 * input. Put16 and Put32 write the fields low byte first, and the record layout has to match what
 * LoadDecorations and LoadBlocks read.
 */
#include "Scripts/WorldMap/WorldMapData.h"
#include "Scripts/WorldMap/WorldMapTables.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1200;
constexpr int kBlocks = 100000;

void Put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, int v) {
    // Going through unsigned keeps sign bits out of the shift. The decoration count 1,440,000
    // (0x15F900) is written as 00 F9 15 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((static_cast<unsigned>(v) >> shift) & 0xFF));
}

// Every cell of a full map with one decoration (about 14 MB).
const std::vector<std::uint8_t>& DecorationTable() {
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> out;
        // Six header bytes, then ten per cell: 4 for the position, then 1, 2 and 3. Keep this in
        // step with the record to avoid regrowth.
        out.reserve(6 + static_cast<size_t>(kWidth) * kWidth * 10);
        Put16(out, 1);
        Put32(out, kWidth * kWidth);
        for (int z = 0; z < kWidth; ++z) {
            for (int x = 0; x < kWidth; ++x) {
                // x + z * 10000 is unique per cell as long as the width does not exceed 10000.
                Put32(out, x + z * 10000);
                out.push_back(1);
                Put16(out, 1 + (x + z) % 200);
                out.insert(out.end(), {static_cast<std::uint8_t>(x % 9), 100, 50});
            }
        }
        return out;
    }();
    return table;
}

const std::vector<std::uint8_t>& BlockTable() {
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> out;
        Put16(out, 1);
        Put32(out, kBlocks);
        for (int k = 0; k < kBlocks; ++k) {
            // Both coordinates end at 1196, so a 2 x 2 block still fits into the map. The pair
            // repeats every 1197 records, which puts many blocks on the same cell.
            const int x = (k * 7) % (kWidth - 3);
            const int z = (k * 13) % (kWidth - 3);
            Put16(out, 1 + k % 20);
            Put32(out, x + z * 10000);
            out.push_back(static_cast<std::uint8_t>(k % 3));
        }
        return out;
    }();
    return table;
}

void BM_ParsePackBuildTables(benchmark::State& state) {
    const auto decorations = std::make_shared<assets::TextAsset>("decorations", DecorationTable());
    const auto blocks = std::make_shared<assets::TextAsset>("blocks", BlockTable());
    for (auto _ : state) {
        // A new object per iteration makes both loads start from nothing; its teardown is timed as
        // well.
        WorldMapData data;
        data.MapWidth = kWidth;
        data.BlockLayerInfos = {{16, 50, 0}, {40, 150, 0}, {80, 400, 0}};
        data.DecorationsAsset = decorations;
        data.BlocksAsset = blocks;
        data.LoadDecorations();
        data.LoadBlocks();
        auto cells = BuildDecorationCells(data);
        auto tables = BuildBlockLayers(data, [](std::int32_t) { return glm::ivec2(2, 2); });
        benchmark::DoNotOptimize(cells.data());
        benchmark::DoNotOptimize(tables.layers.data());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(decorations->Bytes().size() + blocks->Bytes().size()));
}
BENCHMARK(BM_ParsePackBuildTables)->Unit(benchmark::kMillisecond);

void BM_MemcpyTables(benchmark::State& state) {
    const auto& decorations = DecorationTable();
    const auto& blocks = BlockTable();
    std::vector<std::uint8_t> copy(decorations.size() + blocks.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), decorations.data(), decorations.size());
        std::memcpy(copy.data() + decorations.size(), blocks.data(), blocks.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(copy.size()));
}
BENCHMARK(BM_MemcpyTables)->Unit(benchmark::kMillisecond);

} // namespace
