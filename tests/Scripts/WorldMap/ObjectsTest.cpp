/*
 * Checks the pooled block and decoration objects of a loaded map. The fixture writes a small map,
 * loads it and shows it, after which the singleton managers hold its catalogue and hand out
 * objects. Each object a test takes from them is given back, and a block's sprite then returns to
 * the pool. The map is hidden before the base teardown runs.
 */
#include "MapFixture.h"

#include "Scripts/WorldMap/BlockObjectMgr.h"
#include "Scripts/WorldMap/DecorationObjectMgr.h"
#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

class ObjectsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        nlohmann::json settings = {
            {"MapWidth", 100},
            {"DecorationHideCameraSize", 15},
            {"LayerInfos", {{{"cameraSize", {0, 40}}}, {{"cameraSize", {50, 80}}}}},
            {"BlockInfos",
             {{{"id", 1}, {"size", {2, 2}}}, {{"id", 2}, {"size", {1, 1}}, {"isCapital", true}}}},
            {"BlockLayerInfos", {{{"chunkSize", 10}, {"cameraSize", 100}}}},
        };
        AddMap("map", settings, MapTableBuilder().Int16(1).Int32(0), MapTableBuilder().Int16(1).Int32(0));
        StartPackage();
        ASSERT_TRUE(Load("map"));
        Manager().ShowMap(true, false);
    }
    void TearDown() override {
        Manager().ShowMap(false, false);
        MapTest::TearDown();
    }
};

TEST_F(ObjectsTest, BlockObjectsAreSharedByReferenceCount) {
    auto manager = BlockObjectMgr::Instance();
    // The key packs the cell as x + z * 10000, so this block stands at x 7, z 3.
    const Block block{1, 7 + 3 * 10000, 0};
    BlockObject* first = manager->CreateBlockObject(block);
    BlockObject* second = manager->CreateBlockObject(block);
    ASSERT_EQ(first, second);
    EXPECT_EQ(first->refCount, 2);
    render::SpriteRenderer* sr = first->spriteRenderer.Get();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->GetSortingOrder(), -10);
    EXPECT_EQ(sr->GetSceneObject().GetTransform().GetLocalPosition(), glm::vec3(7, 0, 3));
    // The count drops from 2 to 0 over the two destroy calls; the sprite is given back only with
    // the last reference.
    manager->DestroyBlockObject(first);
    EXPECT_TRUE(sr->GetSceneObject().IsActiveSelf());
    manager->DestroyBlockObject(second);
    EXPECT_FALSE(sr->GetSceneObject().IsActiveSelf()) << "the sprite went back to the pool";
    EXPECT_EQ(manager->LiveCount(), 0u);
    EXPECT_EQ(manager->GetBlockSize(1), glm::ivec2(2, 2));
    EXPECT_EQ(manager->GetBlockSize(99), glm::ivec2(0, 0));
}

TEST_F(ObjectsTest, ACapitalMovesTowardTheCamera) {
    camera->GetSceneObject().GetTransform().SetRotation(
        glm::quatLookAtLH(glm::vec3(0, -0.6f, 0.8f), glm::vec3(0, 1, 0)));
    const glm::vec3 forward = camera->GetSceneObject().GetTransform().GetForward();
    ASSERT_NEAR(forward.y, -0.6f, 1e-5f);
    BlockObject* capital = BlockObjectMgr::Instance()->CreateBlockObject({2, 5 + 5 * 10000, 0});
    const glm::vec3 p = capital->spriteRenderer->GetSceneObject().GetTransform().GetLocalPosition();
    // Ten units along the camera's forward direction: (5, 0, 5) + 10 * (0, -0.6, 0.8) = (5, -6,
    // 13).
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.y, -6.0f, 1e-4f);
    EXPECT_NEAR(p.z, 13.0f, 1e-4f);
    BlockObjectMgr::Instance()->DestroyBlockObject(capital);
}

TEST_F(ObjectsTest, DecorationsArePlacedScaledAndHideByTheirPercent) {
    struct Case {
        std::uint8_t posIndex;
        std::uint8_t scale;
        std::uint8_t hidePct;
        glm::vec3 position;
        float expectedScale;
        float hideSize;
    };
    // Index 4 is the middle of the cell, 0 and 8 lie toward opposite corners. The hide size runs
    // from DecorationHideCameraSize 15 to the first layer's upper size 40: 50 percent gives 15 +
    // 25 * 0.5 = 27.5, and 150 is capped at 100.
    const std::vector<Case> cases{
        {4, 100, 50, {10.5f, 0, 20.5f}, 1.0f, 27.5f},
        {0, 120, 0, {10.25f, 0, 20.74f}, 1.2f, 15.0f},
        {8, 80, 100, {10.75f, 0, 20.26f}, 0.8f, 40.0f},
        {8, 80, 150, {10.75f, 0, 20.26f}, 0.8f, 40.0f},
    };
    auto manager = DecorationObjectMgr::Instance();
    for (const Case& c : cases) {
        auto object = manager->CreateDecorationObject({1, c.posIndex, c.scale, c.hidePct}, 10, 20);
        engine::Transform& t = *object->transform;
        EXPECT_NEAR(t.GetLocalPosition().x, c.position.x, 1e-4f);
        EXPECT_NEAR(t.GetLocalPosition().z, c.position.z, 1e-4f);
        EXPECT_FLOAT_EQ(object->scale, c.expectedScale);
        EXPECT_FLOAT_EQ(object->hideCameraSize, c.hideSize) << int(c.hidePct);
        // The caller owns the object, so it is moved back into the manager before the next case
        // takes one.
        manager->DestroyDecorationObject(std::move(object));
    }
    // Position indices run from 0 to 8; 9 is refused with an exception.
    EXPECT_THROW(manager->CreateDecorationObject({1, 9, 100, 0}, 1, 1), std::out_of_range);
}

TEST_F(ObjectsTest, ADuplicateIdKeepsTheOldCatalogue) {
    auto manager = BlockObjectMgr::Instance();
    // Id 5 is new to the catalogue, so its staying unknown shows that no part of the rejected list
    // was taken over.
    const std::vector<BlockInfo> duplicate{{5, nullptr, {4, 4}}, {5, nullptr, {1, 1}}};
    EXPECT_THROW(manager->InitData(duplicate), MapDataError);
    EXPECT_EQ(manager->GetBlockSize(1), glm::ivec2(2, 2));
    EXPECT_EQ(manager->GetBlockSize(5), glm::ivec2(0, 0));
}

TEST_F(ObjectsTest, PooledSpritesComeBackClearedAndEnabled) {
    render::SpriteRenderer* sr = Manager().GetSpriteRenderer(3);
    // Leaves the sprite disabled and scaled, so the next user would inherit both if the pool did
    // not reset them.
    sr->SetEnabled(false);
    sr->GetSceneObject().GetTransform().SetLocalScale(glm::vec3(2.0f));
    Manager().RecycleSpriteRenderer(sr);
    EXPECT_FALSE(sr->GetSceneObject().IsActiveSelf());
    render::SpriteRenderer* again = Manager().GetSpriteRenderer(4);
    EXPECT_EQ(again, sr);
    EXPECT_TRUE(again->IsEnabled());
    EXPECT_EQ(again->GetSprite(), nullptr);
    EXPECT_EQ(again->GetSortingOrder(), 4);
    EXPECT_EQ(again->GetSceneObject().GetTransform().GetLocalScale(), glm::vec3(1.0f));
}

} // namespace
