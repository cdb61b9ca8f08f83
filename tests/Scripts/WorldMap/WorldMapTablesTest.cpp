/*
 * Feeds hand-built byte tables and JSON settings to the map loader and checks what it accepts,
 * refuses and builds. Data flows in two steps: LoadBlocks or LoadDecorations parses an asset into
 * lists inside WorldMapData, then BuildBlockLayers or BuildDecorationCells turns those lists into
 * lookup tables for the game. Grid keys are column + row * 10000 whatever the map width, while the
 * built arrays are indexed by the real width or chunk count. Bad input must surface as
 * MapDataError in either step.
 */
#include "MapTableBuilder.h"

#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapData.h"
#include "Scripts/WorldMap/WorldMapTables.h"

#include "Platform/Engine/LogSink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <random>

namespace {

// Id 7 is the one block with a footprint, 3 columns by 2 rows; other ids get 0 x 0 and so mark no
// cells.
glm::ivec2 SizeOf(std::int32_t id) {
    return id == 7 ? glm::ivec2(3, 2) : glm::ivec2(0, 0);
}

// Layers are appended, so a block's layerIndex refers to the position of its chunk size in this
// list.
void SetLayers(WorldMapData& data, std::int32_t width, std::vector<std::int32_t> chunkSizes) {
    data.MapWidth = width;
    for (std::int32_t size : chunkSizes)
        data.BlockLayerInfos.push_back({size, 0.0f, 0});
}

TEST(WorldMapTables, BlockTableVersionAndCount) {
    WorldMapData data;
    data.Blocks = {{1, 2, 0}};
    data.BlocksAsset = MapTableBuilder().Int16(2).Int32(1).Block(5, 5, 0).Asset();
    data.LoadBlocks();
    EXPECT_EQ(data.Blocks.size(), 1u) << "another version keeps the list";

    data.BlocksAsset = MapTableBuilder().Asset();
    data.LoadBlocks();
    EXPECT_EQ(data.Blocks.size(), 1u) << "an empty asset keeps the list";

    // Version 1 with a count of zero is a real, empty table and clears the list, unlike the
    // unknown version and the empty asset above, which leave it alone without throwing.
    data.BlocksAsset = MapTableBuilder().Int16(1).Int32(0).Asset();
    data.LoadBlocks();
    EXPECT_TRUE(data.Blocks.empty());

    // Ids are stored in 16 bits and read back signed, so 0xFFFF becomes -1, while 300 shows that
    // more than one byte is kept.
    data.BlocksAsset = MapTableBuilder().Int16(1).Int32(2).Block(0xFFFF, 30012, 2).Block(300, 7, 0).Asset();
    data.LoadBlocks();
    ASSERT_EQ(data.Blocks.size(), 2u);
    EXPECT_EQ(data.Blocks[0].id, -1);
    EXPECT_EQ(data.Blocks[0].gridIndex, 30012);
    EXPECT_EQ(data.Blocks[0].layerIndex, 2);
    EXPECT_EQ(data.Blocks[1].id, 300);
}

struct BadTable {
    const char* name;
    MapTableBuilder table;
};

// The old list has to survive a throw, so a loader may replace it only after the whole table has
// been parsed. Counts are checked against the bytes that remain, which also stops a count of
// 0x7FFFFFFF from driving a huge allocation.
TEST(WorldMapTables, MalformedTablesAreRefusedAndKeepTheList) {
    const std::vector<BadTable> blockCases{
        {"truncated version", MapTableBuilder().Byte(1)},
        {"truncated count", MapTableBuilder().Int16(1).Int16(1)},
        {"count beyond the bytes", MapTableBuilder().Int16(1).Int32(3).Block(1, 1, 0)},
        {"negative count", MapTableBuilder().Int16(1).Int32(-1)},
        {"huge count", MapTableBuilder().Int16(1).Int32(0x7FFFFFFF)},
        {"negative key", MapTableBuilder().Int16(1).Int32(1).Block(1, -5, 0)},
    };
    for (const BadTable& c : blockCases) {
        WorldMapData data;
        data.Blocks = {{9, 9, 0}};
        data.BlocksAsset = c.table.Asset();
        EXPECT_THROW(data.LoadBlocks(), MapDataError) << c.name;
        EXPECT_EQ(data.Blocks.size(), 1u) << c.name;
    }
    const std::vector<BadTable> decorationCases{
        {"truncated head", MapTableBuilder().Int16(1).Int32(1).Int32(4)},
        {"truncated decoration",
         MapTableBuilder().Int16(1).Int32(1).Cell(4, 2).Decoration(1, 0, 100, 0).Byte(1)},
        {"negative key", MapTableBuilder().Int16(1).Int32(1).Cell(-1, 0)},
        {"count beyond the bytes", MapTableBuilder().Int16(1).Int32(1000)},
    };
    for (const BadTable& c : decorationCases) {
        WorldMapData data;
        data.DecorationGridInfos.resize(1);
        data.DecorationsAsset = c.table.Asset();
        EXPECT_THROW(data.LoadDecorations(), MapDataError) << c.name;
        EXPECT_EQ(data.DecorationGridInfos.size(), 1u) << c.name;
    }
    // A missing asset is an error, whereas an asset with no bytes is accepted and changes nothing.
    WorldMapData data;
    EXPECT_THROW(data.LoadBlocks(), MapDataError) << "no byte asset";
}

TEST(WorldMapTables, DecorationCellsPackTheFirstDecoration) {
    WorldMapData data;
    data.MapWidth = 100;
    data.DecorationsAsset = MapTableBuilder()
                                .Int16(1)
                                .Int32(4)
                                .Cell(3 + 2 * 10000, 3)
                                .Decoration(300, 4, 120, 50)
                                .Decoration(5, 1, 100, 0)
                                .Decoration(6, 2, 100, 0)
                                .Cell(10, 1)
                                .Decoration(256, 1, 100, 0)
                                .Cell(11, 0)
                                .Cell(12, 1)
                                .Decoration(9, 3, 53, 212)
                                .Asset();
    data.LoadDecorations();
    ASSERT_EQ(data.DecorationGridInfos.size(), 4u);
    EXPECT_EQ(data.DecorationGridInfos[0].decorations.size(), 3u);
    EXPECT_FLOAT_EQ(data.DecorationGridInfos[0].decorations[0].scale, 1.2f);

    // Building empties DecorationGridInfos, so the parsed records must be inspected before this
    // call and loaded again before another build.
    const auto cells = BuildDecorationCells(data);
    EXPECT_TRUE(data.DecorationGridInfos.empty()) << "parsed records are dropped";
    ASSERT_EQ(cells.size(), 100u * 100u);
    // Key 20003 is column 3, row 2, which lands at 3 + 2 * 100 = 203 in the array. Of the three
    // decorations there only the first is packed, and its id 300 keeps 300 - 256 = 44.
    const DecorationGridInfoInGame& first = cells[3 + 2 * 100];
    EXPECT_EQ(first.id, 44) << "low 8 bits of 300";
    EXPECT_EQ(first.posIndex, 4);
    EXPECT_EQ(first.scale, 120);
    EXPECT_EQ(first.hidePct, 50);
    EXPECT_EQ(cells[10].id, 0) << "id 256 packs as 0: never shown";
    EXPECT_EQ(cells[11].id, 0);
    EXPECT_EQ(cells[12].scale, 53) << "percent bytes are kept as stored";
    EXPECT_EQ(cells[12].hidePct, 212);
}

// All 256 keys lie in row 0 of a map 256 wide, so key v is also array index v and each cell
// carries its own index as both percent bytes.
TEST(WorldMapTables, PercentBytesSurvivePackingForEveryValue) {
    WorldMapData data;
    data.MapWidth = 256;
    MapTableBuilder table;
    table.Int16(1).Int32(256);
    for (int v = 0; v < 256; ++v)
        table.Cell(v, 1).Decoration(1, 0, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v));
    data.DecorationsAsset = table.Asset();
    data.LoadDecorations();
    const auto cells = BuildDecorationCells(data);
    for (int v = 0; v < 256; ++v) {
        EXPECT_EQ(cells[static_cast<size_t>(v)].scale, v);
        EXPECT_EQ(cells[static_cast<size_t>(v)].hidePct, v);
    }
}

TEST(WorldMapTables, DecorationKeyOutsideTheMapFailsTheBuild) {
    // Column and row need separate checks. With width 100, key 100 would flatten to index 100 and
    // key 9999 to index 9999, both inside the 10000 cells though their columns are off the map;
    // 100 * 10000 is the first row past the end.
    for (std::int32_t key : {100, 100 * 10000, 9999}) {
        WorldMapData data;
        data.MapWidth = 100;
        const Decoration decoration{1, 0, 1.0f, 0.0f, 100, 0};
        // The span does not own its element, so the local decoration has to stay alive until the
        // build has run.
        data.DecorationGridInfos.push_back({key, std::span<const Decoration>(&decoration, 1)});
        EXPECT_THROW(BuildDecorationCells(data), MapDataError) << key;
    }
}

TEST(WorldMapTables, BlockLayersListBlocksUpToTheirLayer) {
    WorldMapData data;
    SetLayers(data, 1200, {16, 16, 16, 16});
    data.Blocks = {{1, 33 + 70 * 10000, 2}};
    const BlockTables tables = BuildBlockLayers(data, SizeOf);
    ASSERT_EQ(tables.layers.size(), 4u);
    EXPECT_EQ(tables.layers[0].columns, 75);
    EXPECT_EQ(tables.layers[0].blockGridInfos.size(), 75u * 75u);
    for (size_t j = 0; j < 4; ++j) {
        // The map has 1200 / 16 = 75 chunks per row. Column 33 falls in chunk 2 and row 70 in
        // chunk 4, giving slot 4 * 75 + 2 = 302. Layer index 2 puts the block in layers 0 to 2 and
        // leaves layer 3 empty.
        const auto& slot = tables.layers[j].blockGridInfos[302];
        if (j <= 2) {
            ASSERT_TRUE(slot) << j;
            ASSERT_EQ(slot->blocks.size(), 1u);
            // Slots point into data.Blocks, so that vector must outlive the tables and must not be
            // reallocated while they are in use.
            EXPECT_EQ(slot->blocks[0], &data.Blocks[0]) << "shared, not copied";
        } else {
            EXPECT_FALSE(slot) << j;
        }
    }
}

TEST(WorldMapTables, BlockFootprintsSetTheirCellsClippedAtTheEdge) {
    WorldMapData data;
    SetLayers(data, 30, {10});
    data.Blocks = {{7, 10 + 20 * 10000, 0}, {7, 29 + 5 * 10000, 0}, {99, 1 + 1 * 10000, 0}};
    const BlockTables tables = BuildBlockLayers(data, SizeOf);
    for (int z = 0; z < 30; ++z) {
        for (int x = 0; x < 30; ++x) {
            const bool first = x >= 10 && x <= 12 && z >= 20 && z <= 21;
            const bool clipped = x == 29 && z >= 5 && z <= 6;
            EXPECT_EQ(tables.flags.Get(x, z), first || clipped) << x << "," << z;
        }
    }
    // The block at column 29, row 5 reaches columns 30 and 31. Unclipped, column 30 would flatten
    // to 5 * 30 + 30 = 180, which is column 0 of row 6.
    EXPECT_FALSE(tables.flags.Get(0, 6)) << "a footprint past the edge never wraps into the next row";
    EXPECT_TRUE(tables.layers[0].blockGridInfos[0]) << "an unknown id is still listed";
}

TEST(WorldMapTables, CellsPastTheLastWholeChunkBelongToNoSlot) {
    WorldMapData data;
    SetLayers(data, 25, {10});
    // 25 / 10 leaves two whole chunks per row, and column 24 falls in chunk 2, beyond them.
    // Without a column check it would land in slot 0 * 2 + 2 = 2, the first chunk of the next row.
    data.Blocks = {{1, 24 + 3 * 10000, 0}};
    const BlockTables tables = BuildBlockLayers(data, SizeOf);
    EXPECT_EQ(tables.layers[0].columns, 2);
    for (const auto& slot : tables.layers[0].blockGridInfos)
        EXPECT_FALSE(slot);
}

TEST(WorldMapTables, BadBlockDataFailsTheBuild) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> chunkSizes;
        Block block;
        std::int32_t width;
    };
    // Each block is id, key, layer index. Index 2 is one past two layers, key 100 is one column
    // past width 100, and with width 0 even key 0 is outside. A chunk size of 0 must be caught
    // before it is used as a divisor.
    const std::vector<Case> cases{
        {"layer index past the layers", {10, 10}, {1, 5, 2}, 100},
        {"no layers", {}, {1, 5, 0}, 100},
        {"chunk size 0", {0}, {1, 5, 0}, 100},
        {"negative chunk size", {-4}, {1, 5, 0}, 100},
        {"key outside the map", {10}, {1, 100, 0}, 100},
        {"row outside the map", {10}, {1, 100 * 10000, 0}, 100},
        {"map width 0", {10}, {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        WorldMapData data;
        SetLayers(data, c.width, c.chunkSizes);
        data.Blocks = {c.block};
        EXPECT_THROW(BuildBlockLayers(data, SizeOf), MapDataError) << c.name;
    }
}

// Random and mutated tables, bounded in time: every one either loads or fails with MapDataError,
// and the sanitizer build sees no read out of bounds.
TEST(WorldMapTables, FuzzedTablesNeverReadOutOfBounds) {
    // The fixed seed repeats the same sequence of inputs, though how many of them are reached
    // depends on the machine's speed.
    std::mt19937 random(1234);
    MapTableBuilder valid;
    valid.Int16(1)
        .Int32(3)
        .Cell(5, 2)
        .Decoration(1, 4, 100, 0)
        .Decoration(2, 8, 90, 10)
        .Cell(20005, 0)
        .Cell(7, 1)
        .Decoration(3, 1, 1, 1);
    MapTableBuilder validBlocks;
    validBlocks.Int16(1).Int32(3).Block(7, 5, 0).Block(1, 10019, 1).Block(7, 19 + 19 * 10000, 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int runs = 0;
    while (std::chrono::steady_clock::now() < deadline && runs < 200000) {
        ++runs;
        // Parity picks the table kind and divisibility by 3 picks random bytes over edited ones,
        // so all four combinations come up: run 3 is random decorations, run 6 random blocks.
        const bool blocks = runs % 2 == 0;
        std::vector<std::uint8_t> bytes = blocks ? validBlocks.bytes : valid.bytes;
        if (runs % 3 == 0) {
            bytes.resize(std::uniform_int_distribution<size_t>(0, 64)(random));
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(random());
            // Forces version 1, low byte first; otherwise nearly all random tables would stop at
            // the version check and never exercise the record parsing.
            if (bytes.size() >= 2) {
                bytes[0] = 1;
                bytes[1] = 0;
            }
        } else {
            const int edits = std::uniform_int_distribution<int>(1, 4)(random);
            for (int e = 0; e < edits && !bytes.empty(); ++e)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            // About a quarter of the edited tables are also cut to a length from 0 up to their
            // full size, which reaches the truncation checks.
            if (random() % 4 == 0)
                bytes.resize(random() % (bytes.size() + 1));
        }
        WorldMapData data;
        SetLayers(data, 20, {1, 5});
        auto asset = std::make_shared<assets::TextAsset>("fuzz", bytes);
        // Only MapDataError is swallowed; another exception type escapes and fails the test.
        // Tables that load can still be refused by the build, for example for a key outside the 20
        // x 20 map.
        try {
            if (blocks) {
                data.BlocksAsset = asset;
                data.LoadBlocks();
                BuildBlockLayers(data, SizeOf);
            } else {
                data.DecorationsAsset = asset;
                data.LoadDecorations();
                BuildDecorationCells(data);
            }
        } catch (const MapDataError&) {
        }
    }
    EXPECT_GT(runs, 100);
}

} // namespace

namespace {

TEST(WorldMapSettings, MalformedSettingsFailTheLoadWithTheKey) {
    engine::LogSink::SetEcho(false);
    // Each case pairs a bad document with the key its error text must contain. Width 10001 is too
    // large because column 10000 of row 0 would share its key with column 0 of row 1.
    const std::vector<std::pair<const char*, nlohmann::json>> cases{
        {"MapWidth", {{"MapWidth", 0}}},
        {"MapWidth", {{"MapWidth", 10001}}},
        {"GridWidth", {{"GridWidth", "wide"}}},
        {"mapType", {{"mapType", 7}}},
        {"LayerInfos", {{"LayerInfos", 3}}},
        {"cameraSize", {{"LayerInfos", {{{"cameraSize", {1}}}}}}},
        {"GroundMtrl", {{"GroundMtrl", "ground"}}},
        {"BlocksAsset", {{"BlocksAsset", {{"asset", "nowhere"}}}}},
    };
    for (const auto& [key, document] : cases) {
        try {
            WorldMapData::FromJson(document, "map");
            ADD_FAILURE() << key;
        } catch (const MapDataError& error) {
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
    // Keys left out of the document take defaults, as BlockSortingOrder shows with -10.
    const auto data =
        WorldMapData::FromJson({{"MapWidth", 64}, {"BlockLayerInfos", {{{"chunkSize", 8}}}}}, "map");
    EXPECT_EQ(data->MapWidth, 64);
    EXPECT_EQ(data->BlockSortingOrder, -10);
    ASSERT_EQ(data->BlockLayerInfos.size(), 1u);
    EXPECT_EQ(data->BlockLayerInfos[0].chunkSize, 8);
    engine::LogSink::SetEcho(true);
}

} // namespace
