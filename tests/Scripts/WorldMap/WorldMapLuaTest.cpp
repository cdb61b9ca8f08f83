/*
 * Runs Lua scripts against the world map manager through its bindings and checks the outcome from
 * C++. The fixture adds one map, starts the package and then creates the script environment.
 * Scripts and tests reach the same manager instance, so what a script loads or hooks up shows
 * through Manager(), and script results come back as Lua globals that persist between Run calls. A
 * script's load request finishes later, so assets are pumped before map data is read.
 */
#include "MapFixture.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/MeshFilter.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "tests/support/AssetPump.h"

#include <gtest/gtest.h>

namespace {

class WorldMapLuaTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The JSON library turns a braced list of string-led pairs into an object, so the extra
        // braces are what make LayerInfos, BlockInfos and BlockLayerInfos arrays. The block's key
        // 3 + 4 * 10000 = 40003 means column 3, row 4, and its 2 x 2 size covers columns 3 to 4
        // and rows 4 to 5.
        nlohmann::json settings = {{"MapWidth", 100},
                                   {"LayerInfos", {{{"cameraSize", {0, 30}}}, {{"cameraSize", {40, 80}}}}},
                                   {"BlockInfos", {{{"id", 7}, {"size", {2, 2}}}}},
                                   {"BlockLayerInfos", {{{"chunkSize", 10}, {"cameraSize", 300}}}}};
        AddMap("map", settings, MapTableBuilder().Int16(1).Int32(1).Block(7, 3 + 4 * 10000, 0),
               MapTableBuilder().Int16(1).Int32(0));
        StartPackage();
        LuaManager::AddBinder(lua::BindScene);
        LuaManager::AddBinder(BindWorldMapData);
        LuaManager::AddBinder(BindWorldMapManager);
        LuaManager::AddBinder(BindWorldMapUtil);
        LuaManager::Instance()->InitLuaEnv();
        env = LuaManager::Instance()->GetLuaEnv();
        ASSERT_NE(env, nullptr);
    }

    // A script error fails the test with the Lua message, but the fatal assertion returns only
    // from this helper, so the calling test carries on with its next line.
    void Run(const std::string& code) {
        auto error = env->DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    lua::Environment* env = nullptr;
};

TEST_F(WorldMapLuaTest, ScriptsLoadShowAndQueryTheMap) {
    Run(R"(
        manager = Native.WorldMapManager.Instance()
        handle = manager:LoadMapData("map")
        layers = {}
        manager.OnGroundLayerChange = function(index) layers[#layers + 1] = index end
        key = Native.WorldMapUtil.GetGridIndex(3, 4, 10000)
        pos = Native.WorldMapUtil.GetGridPos(40003)
    )");
    testsupport::PumpAssets([&] { return Manager().GetMapData() != nullptr; }, std::chrono::seconds(5));
    Run(R"(
        width = manager.MapData.MapWidth
        blocked = manager:IsBlock(4, 5, 1)
        outside = manager:IsBlock(-1, 0, 1)
        flag = manager._blockFlagArray:Get(3, 4)
        layerCount = manager._blockLayers.Count
        columns = manager._blockLayers:Get(0).columns
        past = manager._blockLayers:Get(layerCount)
        manager:ShowMap(true, false)
    )");
    // Size 35 lies in the gap between the layer ranges 0 to 30 and 40 to 80; the handler is
    // expected to be given index 1, the upper layer.
    LookAt(50.0f, 50.0f, 35.0f);
    Frame();
    EXPECT_EQ(env->Global().Get("key").AsInteger(), 40003);
    EXPECT_EQ(env->Global().Get("width").AsInteger(), 100);
    EXPECT_TRUE(env->Global().Get("blocked").AsBool());
    EXPECT_FALSE(env->Global().Get("outside").AsBool());
    EXPECT_TRUE(env->Global().Get("flag").AsBool());
    EXPECT_EQ(env->Global().Get("layerCount").AsInteger(),
              static_cast<std::int64_t>(Manager().GetBlockLayers().size()));
    EXPECT_EQ(env->Global().Get("columns").AsInteger(), Manager().GetBlockLayers()[0].columns);
    EXPECT_TRUE(env->Global().Get("past").IsNil());
    Run("assert(pos.x == 3 and pos.y == 4, tostring(pos.x) .. ' ' .. tostring(pos.y))");
    Run("assert(layers[1] == 1, tostring(layers[1]))");
}

TEST_F(WorldMapLuaTest, RuinsComeFromTheScriptsTableAndMalformedEntriesAreSkipped) {
    // A package.preload entry answers require before any file is searched for, so it has to be in
    // place before the module is first required.
    Run(R"(
        package.preload["Game.WorldMap.RuinsConfig"] = function()
            return {
                [1] = {size = 3, pos = {{10, 20}, {40, 5}}},
                [2] = {pos = {{1, 1}}},
                [3] = {size = 2, pos = {{1}, "x"}},
                [4] = {size = "big", pos = {}},
            }
        end
    )");
    ASSERT_TRUE(Load("map"));
    Manager().ShowMap(true, true);
    ASSERT_NE(Manager().GetRuins(), nullptr);
    const auto* filter = Manager().GetRuins()->GetComponent<render::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    // Only entry 1 is whole: its two positions at four vertices each give 8. A quad from entry 2
    // (no size), 3 (bad positions) or 4 (size not a number) would raise the count.
    EXPECT_EQ(filter->GetSharedMesh()->GetUploadedVertexCount(), 8u) << "two 3 x 3 quads";
    EXPECT_TRUE(log.Contains("skipped"));
    EXPECT_EQ(Manager().GetRuins()->GetTransform().GetLocalPosition().y, 0.02f);
}

// The manager outlives the scripts' environment: a layer change after a restart neither fails nor cuts
// short the update of the grids that follows it, and neither does a handler with an error in it.
TEST_F(WorldMapLuaTest, ALayerChangeHandlerThatFailsOrOutlivedItsScriptsLeavesTheUpdateWhole) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "error");
        Run(R"(
            manager = Native.WorldMapManager.Instance()
            manager:LoadMapData("map")
            manager.OnGroundLayerChange = function(index) error("no layer " .. index) end
        )");
        testsupport::PumpAssets([&] { return Manager().GetMapData() != nullptr; }, std::chrono::seconds(5));
        Manager().ShowMap(true, false);
        LookAt(50.0f, 50.0f, 10.0f);
        Frame();
        // Starting from no live blocks, a count above 0 after the second frame shows that the grid
        // update still ran once the handler had failed.
        ASSERT_EQ(Manager().GetBlockUpdater().LiveCount(), 0u) << "the block's chunk is out of sight";
        if (restart) {
            LuaManager::Instance()->Dispose();
            LuaManager::Instance()->InitLuaEnv();
            // The old pointer belongs to the disposed environment, so it is fetched again before
            // anything uses it.
            env = LuaManager::Instance()->GetLuaEnv();
        }
        log.Clear();
        LookAt(10.0f, 10.0f, 50.0f);
        Frame();
        EXPECT_EQ(Manager().GetGroundLayerIndexNow(), 1);
        EXPECT_GT(Manager().GetBlockUpdater().LiveCount(), 0u);
        EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
        EXPECT_EQ(log.Count(engine::LogType::Error), restart ? 0u : 1u);
        // Both passes share one manager, so the map is dropped before the next pass loads it
        // again.
        Manager().Dispose();
    }
}

} // namespace
