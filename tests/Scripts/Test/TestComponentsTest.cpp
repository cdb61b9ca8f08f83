/*
 * Runs a spawner and a forward mover inside a simulated world and checks what they leave in the
 * scene. Each spawning test builds a parked figure and a spawner from JSON, adjusts them, and only
 * then runs a frame, because the copies are made during the frame and not at creation. The results
 * are read from the child count and the local positions under the spawner. Two tests let the first
 * copy destroy the template or the spawner while the spawning is still going on.
 */
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Test/NpcSpawnTest.h"
#include "Scripts/Test/TestComponentTypes.h"
#include "Scripts/Test/TestMove.h"
#include "Scripts/Test/TestTexts.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace {

using engine::SceneObject;
using nlohmann::json;
namespace texts = test_texts;

// A figure whose copies destroy the template they came from as soon as they wake.
class DestroysTemplate : public engine::Component {
public:
    // An engine reference, not a raw pointer: it reads as false once its object is destroyed, so a
    // later copy finds nothing left to destroy.
    engine::Ref<SceneObject> victim;

protected:
    void OnEnable() override {
        if (victim)
            engine::Object::DestroyImmediate(victim.Get());
    }
};

class TestComponentsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestComponentTypes();
        // A fixed seed keeps the random scatter the same from run to run.
        engine::Random::InitState(11);
    }
    // A parked walker template and a crowd spawning `count` of it, both from templates.
    NpcSpawnTest* Crowd(int count) {
        // Parked as inactive, so the template itself neither walks nor wakes; its copies are
        // expected to be active all the same.
        const json walker = {
            {"name", "walker"},
            {"active", false},
            {"components", {{{"type", texts::kTestMove}, {"fields", {{texts::kSpeed, 2}}}}}}};
        figure = engine::Instantiate(walker);
        // The target stays null in the JSON, since it is a live object; it is filled in below,
        // before any frame runs.
        const json crowd = {{"name", "crowd"},
                            {"components",
                             {{{"type", texts::kNpcSpawnTest},
                               {"fields", {{texts::kSpawnCount, count}, {texts::kSpawnTarget, nullptr}}}}}}};
        SceneObject* object = engine::Instantiate(crowd);
        // A failed template yields null, which is why each caller asserts on the result before
        // using it.
        if (!object || !figure)
            return nullptr;
        auto* spawner = object->GetComponent<NpcSpawnTest>();
        spawner->spawnTarget = engine::Ref<SceneObject>(figure);
        return spawner;
    }

    // Points to the template of the latest Crowd call; another call in the same test overwrites
    // it.
    SceneObject* figure = nullptr;
};

TEST_F(TestComponentsTest, SpawnedFiguresScatterUnderTheSpawnerAndWalkForward) {
    NpcSpawnTest* spawner = Crowd(40);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->spawnCount, 40);
    engine::World::RunFrame(0.1f);
    engine::Transform& root = spawner->GetTransform();
    ASSERT_EQ(root.GetChildCount(), 40u);
    EXPECT_FALSE(figure->IsActiveSelf());
    // Depths after the spawning frame, indexed like the children, so that each figure is compared
    // with its own start.
    std::vector<float> startZ;
    for (size_t i = 0; i < root.GetChildCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        EXPECT_TRUE(child->GetSceneObject().IsActiveSelf());
        const glm::vec3 p = child->GetLocalPosition();
        // Whole coordinates also show that no copy has walked in the frame that spawned it: a step
        // of 2 * 0.1 would have added 0.2 to z.
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.z, std::floor(p.z));
        EXPECT_GE(p.x, -10);
        EXPECT_LE(p.x, 9);
        EXPECT_GE(p.z, -10);
        EXPECT_LE(p.z, 99);
        EXPECT_EQ(p.y, 0);
        // A turn about the vertical axis only: the up vector stays up.
        const glm::vec3 up = child->GetLocalRotation() * glm::vec3(0, 1, 0);
        EXPECT_NEAR(up.y, 1, 1e-5f);
        startZ.push_back(p.z);
    }
    // At speed 2 a frame of 0.25 s adds 2 * 0.25 = 0.5 to local z, whichever way the figure is
    // turned.
    engine::World::RunFrame(0.25f);
    for (size_t i = 0; i < root.GetChildCount(); ++i)
        EXPECT_NEAR(root.GetChild(i)->GetLocalPosition().z, startZ[i] + 0.5f, 1e-4f);
}

TEST_F(TestComponentsTest, NothingToSpawn) {
    NpcSpawnTest* none = Crowd(0);
    ASSERT_NE(none, nullptr);
    // The two spawners cover opposite gaps: the first has a target but a count of 0, the second a
    // count of 5 but its target is cleared before the frame.
    NpcSpawnTest* missingTarget = Crowd(5);
    ASSERT_NE(missingTarget, nullptr);
    missingTarget->spawnTarget = {};
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(none->GetTransform().GetChildCount(), 0u);
    EXPECT_EQ(missingTarget->GetTransform().GetChildCount(), 0u);
}

TEST_F(TestComponentsTest, TemplateDestroyedByItsFirstCopyEndsTheSpawning) {
    NpcSpawnTest* spawner = Crowd(5);
    ASSERT_NE(spawner, nullptr);
    engine::ComponentType<DestroysTemplate>("DestroysTemplate").Field("victim", &DestroysTemplate::victim);
    // The figure names itself as victim, and its copies still refer to this template, not to
    // themselves; otherwise no child would remain below.
    figure->AddComponent<DestroysTemplate>()->victim = engine::Ref<SceneObject>(figure);
    engine::World::RunFrame(0.1f);
    EXPECT_FALSE(spawner->spawnTarget);
    // One of the five: the first copy stays, and the other four are not made because their
    // template is gone.
    EXPECT_EQ(spawner->GetTransform().GetChildCount(), 1u);
}

TEST_F(TestComponentsTest, ASpawnerDestroyedByItsFirstCopyStops) {
    NpcSpawnTest* spawner = Crowd(5);
    ASSERT_NE(spawner, nullptr);
    engine::ComponentType<DestroysTemplate>("DestroysTemplate").Field("victim", &DestroysTemplate::victim);
    // The spawner dies during the frame, so its pointer must not be used afterwards; this
    // reference can still be asked whether the object exists.
    const engine::Ref<SceneObject> crowd(&spawner->GetSceneObject());
    figure->AddComponent<DestroysTemplate>()->victim = crowd;
    engine::World::RunFrame(0.1f);
    EXPECT_FALSE(crowd);
    EXPECT_TRUE(figure);
}

TEST_F(TestComponentsTest, MoverDefaultsToThreeUnitsPerSecond) {
    SceneObject* object =
        engine::Instantiate(json{{"name", "mover"}, {"components", {{{"type", texts::kTestMove}}}}});
    ASSERT_NE(object, nullptr);
    // No speed is given, so the default applies: 3 * 0.25 = 0.75 per frame, 1.5 after both. The
    // first frame counts too, because the mover exists before it starts.
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().z, 1.5f, 1e-4f);
}

} // namespace
