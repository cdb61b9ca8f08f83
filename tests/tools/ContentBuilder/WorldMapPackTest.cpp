/*
 * Checks that a world map packed from JSON reads back the same through the game's own loader, and
 * that sources the binary tables cannot hold are refused. Sources are written to a temporary
 * folder, packed into its out folder, and the resulting byte files are handed to WorldMapData as
 * text assets. The second test runs the packer over a table of broken sources and expects a reason
 * for each.
 */
#include "tools/ContentBuilder/WorldMapPack.h"

#include "Scripts/WorldMap/WorldMapData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteSource(const std::filesystem::path& path, const nlohmann::json& source) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // packer opens it.
    std::ofstream(path) << source.dump();
}

TEST(WorldMapPack, PackedTablesReadBackAsTheSourceSaid) {
    testsupport::TempDir dir;
    // A block is id, x, y, layer; a decoration cell is x, y and its list of items. The x of 49 is
    // the last one a width of 50 allows, and the second cell has an empty list on purpose.
    WriteSource(
        dir / "wild.json",
        {{"settings", {{"MapWidth", 50}}},
         {"blocks", {{-1, 3, 4, 2}, {300, 49, 0, 0}}},
         {"decorations", {{5, 6, {{7, 8, 120, 50}, {1, 0, 100, 0}}}, {0, 0, nlohmann::json::array()}}}});
    std::string error;
    const auto packed = contentbuilder::PackWorldMap(dir / "wild.json", dir / "out", error);
    ASSERT_TRUE(packed) << error;
    EXPECT_EQ(packed->blocks, 2u);
    // The cell without decorations is counted too.
    EXPECT_EQ(packed->cells, 2u);

    std::ifstream settingsFile(packed->settings);
    const nlohmann::json settings = nlohmann::json::parse(settingsFile);
    // The settings keep their own values and gain the names of the two tables, formed from the
    // source's file name: wild.json gives wild_blocks and wild_decorations.
    EXPECT_EQ(settings["MapWidth"], 50);
    EXPECT_EQ(settings["BlocksAsset"]["asset"], "wild_blocks");
    EXPECT_EQ(settings["DecorationsAsset"]["asset"], "wild_decorations");

    WorldMapData data;
    // Both assets must be set before the Load calls, which read the tables from them.
    data.BlocksAsset = std::make_shared<assets::TextAsset>("b", Read(dir / "out" / "wild_blocks.bytes"));
    data.DecorationsAsset =
        std::make_shared<assets::TextAsset>("d", Read(dir / "out" / "wild_decorations.bytes"));
    data.LoadBlocks();
    data.LoadDecorations();
    ASSERT_EQ(data.Blocks.size(), 2u);
    EXPECT_EQ(data.Blocks[0].id, -1);
    // A cell's key is x + y x 10000, so (3, 4) becomes 40003.
    EXPECT_EQ(data.Blocks[0].gridIndex, 3 + 4 * 10000);
    EXPECT_EQ(data.Blocks[0].layerIndex, 2);
    EXPECT_EQ(data.Blocks[1].gridIndex, 49);
    ASSERT_EQ(data.DecorationGridInfos.size(), 2u);
    EXPECT_EQ(data.DecorationGridInfos[0].gridIndex, 5 + 6 * 10000);
    ASSERT_EQ(data.DecorationGridInfos[0].decorations.size(), 2u);
    EXPECT_EQ(data.DecorationGridInfos[0].decorations[0].posIndex, 8);
    EXPECT_EQ(data.DecorationGridInfos[0].decorations[0].scalePercent, 120);
    EXPECT_TRUE(data.DecorationGridInfos[1].decorations.empty());
}

TEST(WorldMapPack, MalformedSourcesAreRefused) {
    // Most cases step just past a limit: an x of 10000 would share the key of cell (0, 1), spot 9
    // follows the valid 8, and 256 does not fit a byte. 40000 is above int16's 32767.
    // 18446744073709551615 is 2^64 - 1, which turns into the valid id -1 if it is cast to a signed
    // type before the range check. A width of 100 also limits y to 99.
    const std::vector<std::pair<const char*, nlohmann::json>> cases{
        {"no settings", {{"blocks", nlohmann::json::array()}}},
        {"id past int16", {{"settings", nlohmann::json::object()}, {"blocks", {{40000, 0, 0, 0}}}}},
        {"cell past the key range", {{"settings", nlohmann::json::object()}, {"blocks", {{1, 10000, 0, 0}}}}},
        {"id that wraps to -1",
         {{"settings", nlohmann::json::object()}, {"blocks", {{18446744073709551615ull, 0, 0, 0}}}}},
        {"cell past the map width", {{"settings", {{"MapWidth", 100}}}, {"blocks", {{1, 0, 100, 0}}}}},
        {"decoration past the map width",
         {{"settings", {{"MapWidth", 1}}}, {"decorations", {{1, 0, {{1, 1, 100, 0}}}}}}},
        {"negative cell", {{"settings", nlohmann::json::object()}, {"blocks", {{1, -1, 0, 0}}}}},
        {"short block", {{"settings", nlohmann::json::object()}, {"blocks", {{1, 0, 0}}}}},
        {"spot 9", {{"settings", nlohmann::json::object()}, {"decorations", {{0, 0, {{1, 9, 100, 0}}}}}}},
        {"percent past a byte",
         {{"settings", nlohmann::json::object()}, {"decorations", {{0, 0, {{1, 1, 256, 0}}}}}}},
    };
    for (const auto& [name, source] : cases) {
        testsupport::TempDir dir;
        WriteSource(dir / "map.json", source);
        std::string error;
        EXPECT_FALSE(contentbuilder::PackWorldMap(dir / "map.json", dir / "out", error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

} // namespace
