/*
 * Checks the components that move, reveal, lock or switch scene objects: a road of recycled
 * segments, a delayed reveal of children, a rotation lock and a day and night switch. Road objects
 * are built inactive and started by activation; each target move is followed by a frame, in which
 * the road reacts. The last test builds the components from a JSON template instead of code, which
 * needs their types registered first.
 */
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Common/Components/Scene/DelayedChildReveal.h"
#include "Scripts/Common/Components/Scene/LockRotation.h"
#include "Scripts/Common/Components/Scene/LoopScenes.h"
#include "Scripts/Common/Components/Scene/SceneComponentTexts.h"
#include "Scripts/Common/Components/Scene/SceneComponentTypes.h"
#include "Scripts/Common/Components/Scene/SwitchLight.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace {

using engine::SceneObject;

constexpr float kFrame = 0.1f;

// Returns the indices in the order the road holds them, and on the way checks that each segment
// lies at its index times the length: with length 20, index 2 belongs at z 40.
std::vector<int> PlacedIndices(const LoopScenes& loop) {
    std::vector<int> indices;
    for (const auto& info : loop.PlacedSegments()) {
        indices.push_back(info.Index);
        EXPECT_FLOAT_EQ(info.Root->GetLocalPosition().z, loop.SceneLength * static_cast<float>(info.Index));
    }
    return indices;
}

class SceneComponentsTest : public EngineTest {
protected:
    // A road of segments following a target, configured before its start.
    LoopScenes* Road(int segments) {
        // A fixed seed makes any random draw repeat from run to run.
        engine::Random::InitState(7);
        target = SceneObject::Create("target");
        SceneObject* road = SceneObject::Create("road");
        // Activation must wait until the segments and the target are in place, because the road
        // collects its children when it starts.
        road->SetActive(false);
        for (int i = 0; i < segments; ++i)
            SceneObject::Create("segment", road)->GetTransform().SetLocalPosition({3, 1, 5});
        auto* loop = road->AddComponent<LoopScenes>();
        loop->Target = engine::Ref<engine::Transform>(&target->GetTransform());
        road->SetActive(true);
        return loop;
    }
    // The frame is part of the move: the road looks at its target while updating.
    void MoveTarget(float z) {
        target->GetTransform().SetPosition({0, 0, z});
        engine::World::RunFrame(kFrame);
    }

    // Set by Road, so MoveTarget may be called only after it. A world reset ends the object, and
    // the next Road call replaces the pointer.
    SceneObject* target = nullptr;
};

// The placed window runs from one index behind the target to two ahead. At z 41 with length 20 the
// target is in index 2, which gives 1 to 4.
TEST_F(SceneComponentsTest, LoopScenesPlacesAheadAndRecyclesBehindTheTarget) {
    struct Case {
        const char* name;
        int segments;
        std::vector<float> moves;
        std::vector<int> placed;
    };
    // Backward moves keep the window: after 20 and then 0 it stays at 0 to 3. A jump to 400
    // reaches index 20, leaves every old segment behind and starts again at 19. With two segments
    // the window is filled from its rear end until none are left.
    const Case cases[] = {
        {"at start", 5, {}, {-1, 0, 1, 2}},
        {"advanced one length", 5, {20}, {0, 1, 2, 3}},
        {"a step under 1 is ignored", 5, {20, 20.5f, 41}, {1, 2, 3, 4}},
        {"a target moving backwards is ignored", 5, {20, 0}, {0, 1, 2, 3}},
        {"a jump fills every missing index", 6, {60}, {2, 3, 4, 5}},
        {"a jump past everything starts from behind the target", 6, {400}, {19, 20, 21, 22}},
        {"too few segments place what there is", 2, {}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        LoopScenes* loop = Road(c.segments);
        engine::World::RunFrame(kFrame);
        for (float z : c.moves)
            MoveTarget(z);
        EXPECT_EQ(PlacedIndices(*loop), c.placed);
        // Each segment is either placed or free, so the two counts add up to the number created.
        EXPECT_EQ(loop->FreeSegmentCount(), static_cast<size_t>(c.segments) - c.placed.size());
    }
}

// Placing and parking change only z. Of five segments four are placed, so exactly one waits at the
// parking position, and all keep the x of 3 and y of 1 they were created with.
TEST_F(SceneComponentsTest, LoopScenesParksSegmentsKeepingXAndY) {
    LoopScenes* loop = Road(5);
    engine::World::RunFrame(kFrame);
    engine::Transform& road = loop->GetTransform();
    int parked = 0;
    for (size_t i = 0; i < road.GetChildCount(); ++i) {
        const glm::vec3 position = road.GetChild(i)->GetLocalPosition();
        EXPECT_FLOAT_EQ(position.x, 3);
        EXPECT_FLOAT_EQ(position.y, 1);
        parked += position.z == LoopScenes::kParkedZ ? 1 : 0;
    }
    EXPECT_EQ(parked, 1);
}

TEST_F(SceneComponentsTest, InitScenesAgainStartsOverFromTheTarget) {
    LoopScenes* loop = Road(5);
    engine::World::RunFrame(kFrame);
    // A move backwards, which an ordinary update would ignore. InitScenes forgets the old target
    // position and places from here: -100 / 20 = -5, and one behind that is -6.
    target->GetTransform().SetPosition({0, 0, -100});
    loop->InitScenes();
    EXPECT_EQ(PlacedIndices(*loop), (std::vector<int>{-6, -5, -4, -3}));
    EXPECT_EQ(loop->FreeSegmentCount(), 1u);
    MoveTarget(-80);
    EXPECT_EQ(PlacedIndices(*loop), (std::vector<int>{-5, -4, -3, -2}))
        << "the last target was reset, so a target behind the old one is followed";
}

// Floats near 1e9 are 64 apart, so adding 20 rounds back to the same number. A loop that waited
// for z to grow past a limit would not end; the number of segments has to bound it.
TEST_F(SceneComponentsTest, InitScenesFarFromTheOriginEnds) {
    // At z 1e9 adding one scene length no longer changes a float.
    LoopScenes* loop = Road(5);
    engine::World::RunFrame(kFrame);
    target->GetTransform().SetPosition({0, 0, 1e9f});
    loop->InitScenes();
    EXPECT_FALSE(loop->PlacedSegments().empty());
    EXPECT_LE(loop->PlacedSegments().size(), 5u);
}

TEST_F(SceneComponentsTest, DelayedChildRevealShowsChildrenAfterTheDelayUnlessDisabledMidWait) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    SceneObject* first = SceneObject::Create("first", parent);
    SceneObject* second = SceneObject::Create("second", parent);
    auto* reveal = parent->AddComponent<DelayedChildReveal>();
    reveal->delayTime = 2;
    parent->SetActive(true);
    // Checked without running a frame: enabling hides the children at once.
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    // 19 frames make 1.9 s, just short of the delay. The 0.15 s frame then reaches 2.05 s, clear
    // of rounding around exactly 2.
    for (int i = 0; i < 19; ++i)
        engine::World::RunFrame(kFrame);
    EXPECT_FALSE(first->IsActiveSelf());
    engine::World::RunFrame(0.15f);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());

    reveal->SetEnabled(false);
    reveal->SetEnabled(true);
    // One second into a new wait the component is disabled. Three further seconds would be enough
    // to finish the wait if it were still running.
    for (int i = 0; i < 10; ++i)
        engine::World::RunFrame(kFrame);
    reveal->SetEnabled(false);
    for (int i = 0; i < 30; ++i)
        engine::World::RunFrame(kFrame);
    EXPECT_FALSE(first->IsActiveSelf()) << "a disable mid-wait keeps the children hidden";
    reveal->SetEnabled(true);
    for (int i = 0; i < 21; ++i)
        engine::World::RunFrame(kFrame);
    EXPECT_TRUE(first->IsActiveSelf()) << "the next enabling starts the cycle again";
}

// The instance enabled last becomes the current one, and the static RefreshLight acts on that one
// alone.
TEST_F(SceneComponentsTest, SwitchLightSwitchesTheCurrentInstanceOnly) {
    struct Lights {
        SceneObject* day;
        SceneObject* night;
        SwitchLight* light;
    };
    // Keeps the object inactive until both references are set, so that the instance becomes
    // current fully configured.
    auto make = [](const char* name) {
        SceneObject* object = SceneObject::Create(name);
        object->SetActive(false);
        Lights lights{SceneObject::Create("day"), SceneObject::Create("night"),
                      object->AddComponent<SwitchLight>()};
        lights.light->DayLight = engine::Ref<SceneObject>(lights.day);
        lights.light->NightLight = engine::Ref<SceneObject>(lights.night);
        object->SetActive(true);
        return lights;
    };
    Lights town = make("town");
    Lights map = make("map");
    ASSERT_EQ(SwitchLight::Current(), map.light);

    SwitchLight::RefreshLight(true);
    EXPECT_FALSE(map.day->IsActiveSelf());
    EXPECT_TRUE(map.night->IsActiveSelf());
    EXPECT_TRUE(town.day->IsActiveSelf()) << "only the current instance switches";

    town.light->SetEnabled(false);
    EXPECT_EQ(SwitchLight::Current(), map.light) << "disabling another instance keeps the current one";
    SwitchLight::RefreshLight(false);
    EXPECT_TRUE(map.day->IsActiveSelf());
    EXPECT_FALSE(map.night->IsActiveSelf());

    // Disabling the current instance leaves none, and RefreshLight then does nothing: the day
    // light stays on although night was asked for.
    map.light->SetEnabled(false);
    EXPECT_EQ(SwitchLight::Current(), nullptr);
    SwitchLight::RefreshLight(true);
    EXPECT_TRUE(map.day->IsActiveSelf());
}

TEST_F(SceneComponentsTest, TemplatesConfigureTheSceneComponents) {
    // Instantiate looks components up by type name, so the names have to be registered before the
    // template is used.
    RegisterSceneComponentTypes();
    namespace texts = scene_component_texts;
    using nlohmann::json;
    // The integers 3 and 30 fill float fields, and the two-element array fills a vec2.
    const json document = {
        {"name", "scenery"},
        {"components",
         {{{"type", texts::kLockRotation}, {"fields", {{"Euler", {0, 90, 0}}}}},
          {{"type", texts::kDelayedChildReveal}, {"fields", {{"delayTime", 3}}}},
          {{"type", texts::kLoopScenes}, {"fields", {{"SceneLength", 30}, {"VisualRange", {10, 60}}}}}}}};
    SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->GetComponent<DelayedChildReveal>()->delayTime, 3);
    EXPECT_FLOAT_EQ(object->GetComponent<LoopScenes>()->SceneLength, 30);
    EXPECT_EQ(object->GetComponent<LoopScenes>()->VisualRange, glm::vec2(10, 60));
    // Turned away from the locked angles on purpose; the next frame must bring back 0, 90, 0. The
    // angles are compared with a tolerance because they are computed values.
    object->GetTransform().SetEulerAngles({10, 0, 0});
    engine::World::RunFrame(kFrame);
    EXPECT_NEAR(object->GetTransform().GetEulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(object->GetTransform().GetEulerAngles().x, 0, 1e-3f);
}

} // namespace
