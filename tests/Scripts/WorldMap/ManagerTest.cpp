/*
 * Tests the world map manager on a small map written to disk: loading by location, streaming of
 * decorations and block chunks around the camera, choice of ground layer by camera size, hidden
 * cells and the resource area. Most tests load "map", place the camera with LookAt, show the map
 * and run a frame, since the manager evaluates the camera during a frame and not when it is moved.
 * Cells are identified by a key of x + z * 10000, which the tables and the checks share. The
 * WorldMapUtil tests need no package and call the material and mesh helpers directly.
 */
#include "MapFixture.h"

#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Shader.h"
#include "Scripts/WorldMap/WorldMapTexts.h"
#include "Scripts/WorldMap/WorldMapUtil.h"
#include "tests/support/AssetPump.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

namespace texts = world_map_texts;

// The ground layers leave gaps between their camera size ranges, 30 to 40 and 80 to 90, in which
// two tilings are blended. The block layers have just an upper bound: chunks of 10 cells below
// size 50, then chunks of 20 below 300.
nlohmann::json Settings() {
    return {
        {"MapWidth", 100},
        {"LayerInfos",
         {{{"cameraSize", {0, 30}}, {"tiling", {1, 1, 1, 1}}},
          {{"cameraSize", {40, 80}}, {"tiling", {2, 2, 2, 2}}},
          {{"cameraSize", {90, 200}}, {"tiling", {3, 3, 3, 3}}}}},
        {"DecorationInfos", {{{"id", 1}}}},
        {"BlockInfos", {{{"id", 7}, {"size", {3, 2}}}}},
        {"BlockLayerInfos",
         {{{"chunkSize", 10}, {"cameraSize", 50}}, {{"chunkSize", 20}, {"cameraSize", 300}}}},
    };
}

// The Int32 is the number of Block records and has to change along with them. Block 7 is 3 by 2
// cells in Settings(), so the one at (50, 50) covers columns 50 to 52 and rows 50 to 51.
MapTableBuilder Blocks() {
    return MapTableBuilder().Int16(1).Int32(2).Block(7, 50 + 50 * 10000, 1).Block(7, 0, 0);
}

// Four cells in row 50, columns 48 to 51, matching the count written before them. They lie close
// to (50, 50), so a camera there sees them all.
MapTableBuilder Decorations() {
    MapTableBuilder table;
    table.Int16(1).Int32(4);
    for (int x = 48; x < 52; ++x)
        table.Cell(x + 50 * 10000, 1).Decoration(1, 4, 100, 0);
    return table;
}

class ManagerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        AddMap("map", Settings(), Blocks(), Decorations());
        nlohmann::json broken = Settings();
        // A chunk size of 0 cannot divide the map into chunks, so the load has to fail on it. The
        // tables are valid, which leaves the settings as the sole cause.
        broken["BlockLayerInfos"] = {{{"chunkSize", 0}}};
        AddMap("broken", broken, Blocks(), Decorations());
        // Comes after the files have been written, because the package is built from them.
        StartPackage();
    }
};

TEST_F(ManagerTest, LoadingTheSameLocationTwiceStartsOneLoad) {
    auto first = Manager().LoadMapData("map");
    auto second = Manager().LoadMapData("map");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Manager().GetMapData(), nullptr) << "nothing is ready before the completion";
    // Asks for the same location a third time and waits for that load to finish.
    ASSERT_TRUE(Load("map"));
    EXPECT_EQ(Manager().GetMapData()->MapWidth, 100);
    EXPECT_TRUE(Manager().IsBlock(50, 51, 1));
    EXPECT_TRUE(Manager().IsBlock(52, 50, 1));
    EXPECT_FALSE(Manager().IsBlock(53, 50, 1));
    EXPECT_FALSE(Manager().IsBlock(-1, 0, 1));
    // The square starts at the given cell and grows towards larger x and z. From (-1, 0) with size
    // 2 it includes (0, 0), which is blocked, while from (-2, -2) it ends at (-1, -1) and touches
    // no cell of the map.
    EXPECT_TRUE(Manager().IsBlock(-1, 0, 2)) << "tests only the cells inside the map";
    EXPECT_FALSE(Manager().IsBlock(-2, -2, 2));
    // A square of size 0 has no cells, even on top of a block.
    EXPECT_FALSE(Manager().IsBlock(50, 50, 0));
    EXPECT_TRUE(Manager().IsBlock(-2000000000, -2000000000, 2100000000))
        << "a huge square is clipped to the map";
}

TEST_F(ManagerTest, AFailedLoadIsForgottenSoARetryLoadsAgain) {
    EXPECT_FALSE(Load("broken"));
    EXPECT_TRUE(log.Contains("chunk size 0"));
    auto retry = Manager().LoadMapData("broken");
    ASSERT_NE(retry, nullptr) << "the failed location is not remembered";
    // Asked for while the retry of "broken" is still open, and followed by a good map, so neither
    // failure may stand in the way of a later location.
    EXPECT_FALSE(Load("missing"));
    ASSERT_TRUE(Load("map"));
}

TEST_F(ManagerTest, ACompletionForAnOlderRequestIsIgnored) {
    auto old = Manager().LoadMapData("broken");
    auto current = Manager().LoadMapData("map");
    // Waits for both handles. The missing error proves something only once the older request has
    // completed as well.
    testsupport::PumpAssets([&] { return old->IsDone() && current->IsDone(); }, std::chrono::seconds(5));
    ASSERT_NE(Manager().GetMapData(), nullptr);
    EXPECT_FALSE(log.Contains("chunk size 0"));
}

// The screen is twice as wide as high, so a camera of size 5 at (50, 50) sees x from 40 to 60 and
// z from 45 to 55. That takes in the four decorations and the block at (50, 50), but not the one
// at (0, 0).
TEST_F(ManagerTest, StreamingFollowsTheCameraOnlyAfterARealMove) {
    ASSERT_TRUE(Load("map"));
    LookAt(50.0f, 50.0f, 5.0f);
    Manager().ShowMap(true, false);
    Frame();
    EXPECT_EQ(Manager().GetDecorationUpdater().LiveCount(), 4u);
    EXPECT_EQ(Manager().GetBlockUpdater().LiveCount(), 1u)
        << "chunk (5, 5) of layer 0; (0, 0) is out of view";
    ASSERT_TRUE(Manager().GetGround());

    Manager().SetHiddenDecorationGrid(48, 50, 1, true);
    EXPECT_TRUE(Manager().IsHiddenDecorationGrid(48 + 50 * 10000));
    auto* cell = Manager().GetDecorationUpdater().GetGrid(48 + 50 * 10000);
    ASSERT_NE(cell, nullptr);
    // Hiding a cell that is already live switches its objects off and keeps the cell, so that
    // showing it again needs no new streaming.
    EXPECT_FALSE(cell->Objects()[0]->spriteRenderer->GetSceneObject().IsActiveSelf());

    // No frame runs between these two moves, so the manager sees just the last one, 0.5 away from
    // where it last evaluated.
    LookAt(50.0f + 40.5f, 50.0f, 5.0f);
    LookAt(50.5f, 50.0f, 5.0f);
    Frame();
    EXPECT_NE(Manager().GetDecorationUpdater().GetGrid(48 + 50 * 10000), nullptr)
        << "a drift of 0.5 does not evaluate";
    LookAt(50.0f + 40.51f, 50.0f, 5.0f);
    Frame();
    EXPECT_EQ(Manager().GetDecorationUpdater().LiveCount(), 0u) << "a drift past 0.5 does";

    Manager().ShowMap(false, false);
    EXPECT_EQ(Manager().GetBlockUpdater().LiveCount(), 0u);
    // Hiding the map also forgets the hidden cells, so they do not carry over to the next time it
    // is shown.
    EXPECT_FALSE(Manager().IsHiddenDecorationGrid(48 + 50 * 10000));
}

TEST_F(ManagerTest, ZoomingOutChangesLayersAndClearsDecorations) {
    ASSERT_TRUE(Load("map"));
    std::vector<int> changes;
    Manager().OnGroundLayerChange = [&](std::int32_t index) { changes.push_back(index); };
    LookAt(50.0f, 50.0f, 5.0f);
    Manager().ShowMap(true, false);
    Frame();
    EXPECT_EQ(Manager().GetDecorationUpdater().LiveCount(), 4u);
    LookAt(50.0f, 50.0f, 30.0f);
    Frame();
    // An upper bound is exclusive, so 30 already selects layer 1 although its own range starts at
    // 40. Starting on layer 0 is not reported as a change, which is why the list holds a single
    // entry.
    EXPECT_EQ(changes, std::vector<int>{1}) << "30 is not below 30";
    EXPECT_EQ(Manager().GetDecorationUpdater().LiveCount(), 0u);
    LookAt(50.0f, 50.0f, 250.0f);
    Frame();
    EXPECT_EQ(Manager().GetGroundLayerIndexNow(), 2) << "past every bound: the last";
    // 250 is past the first block bound of 50 and below the second of 300.
    EXPECT_EQ(Manager().GetBlockLayerIndexNow(), 1);
    LookAt(50.0f, 50.0f, 5.0f);
    Frame();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Manager().GetDecorationUpdater().LiveCount(), 4u);
}

TEST_F(ManagerTest, UnloadingClearsTheStreamedCells) {
    ASSERT_TRUE(Load("map"));
    Manager().ShowMap(true, false);
    Frame();
    ASSERT_GT(Manager().GetBlockUpdater().LiveCount(), 0u);
    Manager().Dispose();
    EXPECT_EQ(Manager().GetBlockUpdater().LiveCount(), 0u);
    EXPECT_EQ(Manager().GetDecorationUpdater().LiveCount(), 0u);
    EXPECT_EQ(Manager().GetMapData(), nullptr);
    // A frame without map data has to pass without streaming anything.
    Frame();
    ASSERT_TRUE(Load("map")) << "the same location loads again after a dispose";
    // ShowMap is not called again and the camera has not moved: the shown state outlives Dispose,
    // and a new map is evaluated regardless of drift.
    Frame();
    EXPECT_GT(Manager().GetBlockUpdater().LiveCount(), 0u);
}

TEST_F(ManagerTest, TheResourceAreaFollowsItsTypeAndTheMap) {
    Manager().UpdateResArea(2);
    EXPECT_EQ(Manager().GetResArea(), nullptr) << "before the first show only the type is kept";
    ASSERT_TRUE(Load("map"));
    Manager().ShowMap(true, false);
    Manager().ShowResArea(true);
    ASSERT_NE(Manager().GetResArea(), nullptr);
    EXPECT_TRUE(Manager().GetResArea()->IsActiveSelf()) << "the stored type 2 applies";
    Manager().UpdateResArea(0);
    EXPECT_FALSE(Manager().GetResArea()->IsActiveSelf());
    Manager().ShowMap(false, false);
    Manager().UpdateResArea(2);
    // A stored type does not bring the area back by itself, the map has to be shown too.
    EXPECT_FALSE(Manager().GetResArea()->IsActiveSelf());
}

// An odd layer puts its own tiling in slot A and the previous one in B, and an even layer does the
// reverse. A step from layer 1 to 2 thus keeps A at 2 and replaces just B. Layer 0 has no previous
// layer and fills both slots with its own.
TEST(WorldMapUtil, GroundTilingSwapsSlotsOnOddLayers) {
    WorldMapData data;
    data.LayerInfos = {{{0, 30}, glm::vec4(1)}, {{40, 80}, glm::vec4(2)}, {{90, 200}, glm::vec4(3)}};
    auto shader = std::make_shared<render::Shader>("ground", 1);
    render::Material material(shader);
    engine::World::Reset();
    engine::SceneObject* object = engine::SceneObject::Create("camera");
    auto* camera = object->AddComponent<render::Camera>();
    // 35 is halfway through the gap from 30 to 40, which gives layer 1 a blend of 0.5. For layer 2
    // the gap is 80 to 90, so 35 lies before it and the blend is held at 0.
    camera->SetOrthographicSize(35.0f);
    struct Case {
        std::int32_t layer;
        glm::vec4 a;
        glm::vec4 b;
        float blend;
    };
    const std::vector<Case> cases{
        {0, glm::vec4(1), glm::vec4(1), 1.0f},
        {1, glm::vec4(2), glm::vec4(1), 0.5f},
        {2, glm::vec4(2), glm::vec4(3), 0.0f},
    };
    for (const Case& c : cases) {
        WorldMapUtil::UpdateGroundMtrl(&material, data, camera, c.layer);
        EXPECT_EQ(material.GetVector(texts::kGroundTilingA), c.a) << c.layer;
        EXPECT_EQ(material.GetVector(texts::kGroundTilingB), c.b) << c.layer;
        EXPECT_FLOAT_EQ(material.GetFloat(texts::kGroundBlend), c.blend) << c.layer;
    }
    // The fade runs from the upper bound of the layer before the last to that of the last: (140 -
    // 80) / (200 - 80) = 0.5.
    camera->SetOrthographicSize(140.0f);
    WorldMapUtil::UpdateTopMapMtrl(&material, data, camera);
    EXPECT_FLOAT_EQ(material.GetFloat(texts::kTopMapFade), 0.5f);
    data.LayerInfos[2].cameraSize.y = 80;
    WorldMapUtil::UpdateTopMapMtrl(&material, data, camera);
    EXPECT_FLOAT_EQ(material.GetFloat(texts::kTopMapFade), 1.0f) << "equal bounds do not divide by zero";
    EXPECT_EQ(WorldMapUtil::GetGroundLayerIndex(data, camera), 2);
    camera->SetOrthographicSize(30.0f);
    EXPECT_EQ(WorldMapUtil::GetGroundLayerIndex(data, camera), 1);
    engine::World::Reset();
}

// Two rectangles make 2 * 4 vertices and 2 * 6 indices. The uploaded counts are compared because
// the mesh is not readable after its creation.
TEST(WorldMapUtil, RuinsMeshHasOneQuadPerRectangle) {
    const std::vector<GroundRect> rects{{10, 20, 3, 3}, {40, 5, 3, 3}};
    auto mesh = WorldMapUtil::CreateRuinsMesh(rects);
    EXPECT_EQ(mesh->GetUploadedVertexCount(), 8u);
    EXPECT_EQ(mesh->GetUploadedIndexCount(), 12u);
    EXPECT_FALSE(mesh->IsReadable());
}

} // namespace

namespace {

TEST_F(ManagerTest, ADestroyedManagerIgnoresItsLoadAndMakesNoSuccessor) {
    ASSERT_TRUE(Load("map"));
    Manager().ShowMap(true, false);
    Frame();
    ASSERT_GT(Manager().GetBlockUpdater().LiveCount(), 0u);
    engine::Object::Destroy(&Manager().GetSceneObject());
    Frame();
    // HasInstance() looks without creating. Going through Manager() would make a new one, as the
    // next step of this test relies on.
    EXPECT_FALSE(WorldMapManager::HasInstance()) << "clearing the cells on destroy made no new manager";

    auto handle = Manager().LoadMapData("map");
    ASSERT_NE(handle, nullptr);
    // Destroys the manager while its load is still running. The handle held here lets the test
    // wait for a completion whose manager is gone.
    engine::Object::Destroy(&Manager().GetSceneObject());
    Frame();
    testsupport::PumpAssets([&] { return handle->IsDone(); }, std::chrono::seconds(5));
    EXPECT_FALSE(WorldMapManager::HasInstance());
}

} // namespace

// Comparisons with NaN are false, so a drift measured from a remembered NaN position would never
// exceed 0.5 and streaming would stop for good.
TEST_F(ManagerTest, ACameraThatWasAtNaNStreamsAgainOnceItIsBack) {
    ASSERT_TRUE(Load("map"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Manager().ShowMap(true, false);
    LookAt(nan, nan, 5.0f);
    Frame();
    LookAt(50.0f, 50.0f, 5.0f);
    Frame();
    EXPECT_EQ(Manager().GetDecorationUpdater().LiveCount(), 4u);
    EXPECT_EQ(Manager().GetBlockUpdater().LiveCount(), 1u);
}

TEST_F(ManagerTest, HidingCellsPastTheKeyRangeDoesNotWrapIntoOtherCells) {
    ASSERT_TRUE(Load("map"));
    // Column 10048 of row 49 would share a key with cell (48, 50).
    Manager().SetHiddenDecorationGrid(10048, 49, 1, true);
    Manager().SetHiddenDecorationGrid(-9952, 50, 1, true);
    EXPECT_FALSE(Manager().IsHiddenDecorationGrid(48 + 50 * 10000));
    // The second column of this square is past the largest 32-bit value, so the end of the square
    // cannot be computed in 32 bits.
    Manager().SetHiddenDecorationGrid(std::numeric_limits<std::int32_t>::max(), 0, 2, true);
    // Starts in the last column a key can hold. Column 10000 of row 0 would be key 10000, which
    // belongs to (0, 1), so just column 9999 is marked. The limit is the key range and not the map
    // width of 100.
    Manager().SetHiddenDecorationGrid(9999, 0, std::numeric_limits<std::int32_t>::max(), true);
    EXPECT_FALSE(Manager().IsHiddenDecorationGrid(0 + 1 * 10000));
    EXPECT_TRUE(Manager().IsHiddenDecorationGrid(9999));
}
