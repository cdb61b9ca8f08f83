/*
 * Tests the C++ side of the extension helpers on real scene objects, animators, skeletons and UI
 * objects. Most cases build a small object, call the static helper and compare the result,
 * including what it answers for null, unknown names and out-of-range values. The safe-area
 * rectangle and the screen data are global state that outlives an object, so the fixture resets
 * both after a test.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Skeletal/SkeletonAnimation.h"
#include "Platform/UI/GList.h"
#include "Platform/UI/GRoot.h"
#include "Scripts/LuaHost/Extensions/AnimationExtension.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "Scripts/LuaHost/Extensions/SceneObjectExtension.h"
#include "Scripts/LuaHost/Extensions/TransformExtension.h"
#include "Scripts/LuaHost/Extensions/UIObjectExtension.h"
#include "tests/Platform/UI/StageFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

// Passed in place of a clip name, this text asks for the length of whatever is playing now.
const std::string kMarker(extensions_texts::kCurrentAnimation);

class ExtensionsTest : public ui::test::StageTest {
protected:
    void TearDown() override {
        // The rectangle is computed once and then kept, so without this reset a later test would
        // get the one from this screen.
        UIObjectExtension::FullScreenRect = {};
        engine::ScreenInfo::Reset();
        StageTest::TearDown();
    }

    // Builds a skeleton with "Idle" of 2 seconds and "Walk" of 0.5, and makes "Idle" current. The
    // length tests calculate with these numbers.
    static skeletal::SkeletonAnimation* Skeleton() {
        std::string error;
        auto data = skeletal::SkeletonData::FromJson(
            {{"animations", {{{"name", "Idle"}, {"duration", 2.0}}, {{"name", "Walk"}, {"duration", 0.5}}}}},
            "figure", error);
        auto* animation =
            engine::SceneObject::Create("skeleton")->AddComponent<skeletal::SkeletonAnimation>();
        animation->SetSkeletonData(data);
        animation->SetAnimationName("Idle");
        return animation;
    }
};

TEST_F(ExtensionsTest, SetLayerReachesEveryLevelParentsFirst) {
    auto* root = engine::SceneObject::Create("root");
    auto* child = engine::SceneObject::Create("child", root);
    auto* grandchild = engine::SceneObject::Create("grandchild", child);
    SceneObjectExtension::SetLayer(*root, 5);
    EXPECT_EQ(root->GetLayer(), 5);
    EXPECT_EQ(child->GetLayer(), 5);
    EXPECT_EQ(grandchild->GetLayer(), 5);
    // A refused layer is logged once and changes nothing.
    TransformExtension::SetLayer(root->GetTransform(), 40);
    EXPECT_EQ(grandchild->GetLayer(), 5);
    // Three objects are below the call, yet one message is expected: the refusal must not be
    // repeated for each level.
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 1u);
}

TEST_F(ExtensionsTest, TransformsTakePlainNumbers) {
    engine::Transform& transform = engine::SceneObject::Create("mover")->GetTransform();
    TransformExtension::SetPosition(transform, 1, 2, 3);
    // Starting from -1 makes it visible if GetPosition leaves one of its output arguments
    // unwritten.
    float x = -1, y = -1, z = -1;
    TransformExtension::GetPosition(&transform, x, y, z);
    EXPECT_EQ(glm::vec3(x, y, z), glm::vec3(1, 2, 3));
    TransformExtension::SetForward(transform, 1, 0, 0);
    EXPECT_NEAR(transform.GetForward().x, 1.0f, 1e-5f);
    // A zero vector has no direction, so the previous forward along x has to remain.
    TransformExtension::SetForward(transform, 0, 0, 0);
    EXPECT_NEAR(transform.GetForward().x, 1.0f, 1e-5f);
    // The object stands at (1, 2, 3), so the target lies straight ahead along z.
    TransformExtension::LookAt(transform, 1, 2, 10);
    EXPECT_NEAR(transform.GetForward().z, 1.0f, 1e-5f);
    // A null transform must overwrite the outputs with zeros; they still hold 1, 2, 3 from the
    // first call.
    TransformExtension::GetPosition(nullptr, x, y, z);
    EXPECT_EQ(glm::vec3(x, y, z), glm::vec3(0.0f));
}

TEST_F(ExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    auto* object = engine::SceneObject::Create("figure");
    auto* added = SceneObjectExtension::GetOrAddComponent<animation::Animator>(*object);
    // The second call returns the same component, and the count below confirms that no duplicate
    // was added.
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<animation::Animator>(*object), added);
    EXPECT_EQ(object->GetComponents<animation::Animator>().size(), 1u);
    EXPECT_FALSE(EngineObjectExtension::IsNull(object));
    engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(EngineObjectExtension::IsNull(nullptr));
}

TEST_F(ExtensionsTest, AnimatorLengthsComeFromTheCurrentStateOrTheNamedClip) {
    std::string error;
    // State and clip names differ in case on purpose of the lookup: the current state "Idle" leads
    // to the clip "idle" and its 1.5 seconds, while a given name is searched among the clips
    // directly.
    json idle = {{"name", "Idle"}, {"clip", "idle"}};
    json layer = {{"name", "Base"}, {"states", json::array({idle})}};
    json clips = json::array({{{"name", "idle"}, {"length", 1.5}}, {{"name", "run"}, {"length", 0.8}}});
    auto controller = animation::AnimatorController::FromJson(
        {{"clips", clips}, {"layers", json::array({layer})}}, "figure", error);
    ASSERT_TRUE(controller) << error;
    auto* animator = engine::SceneObject::Create("figure")->AddComponent<animation::Animator>();
    // Before a controller is set there are no clips, so the answer is zero.
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimTime(animator, "run"), 0.0f);
    animator->SetController(controller);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimTime(animator, kMarker), 1.5f);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimTime(animator, "run"), 0.8f);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimTime(animator, "fly"), 0.0f);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimTime(nullptr, kMarker), 0.0f);
}

TEST_F(ExtensionsTest, SkeletalLengthsAreDividedByTheTimeScaleOfAtLeastOneHundredth) {
    skeletal::SkeletonAnimation* animation = Skeleton();
    // The divisor is the time scale, but at least 0.01. Idle at scale 2 takes 2 / 2 = 1 second; at
    // 0 or -3 it takes 2 / 0.01 = 200, which avoids a division by zero and negative lengths. An
    // unknown name gives 0.
    const struct {
        float timeScale;
        const std::string name;
        float seconds;
    } cases[] = {
        {1.0f, "Idle", 2.0f},  {0.0f, "Idle", 200.0f}, {2.0f, "Idle", 1.0f}, {-3.0f, "Idle", 200.0f},
        {2.0f, kMarker, 1.0f}, {1.0f, "Walk", 0.5f},   {1.0f, "Fly", 0.0f},
    };
    for (const auto& c : cases) {
        animation->SetTimeScale(c.timeScale);
        EXPECT_NEAR(SkeletonAnimationExtension::GetAnimTime(animation, c.name), c.seconds, 1e-3f)
            << c.name << " at " << c.timeScale;
    }
    EXPECT_FLOAT_EQ(SkeletonAnimationExtension::GetAnimTime(nullptr, "Idle"), 0.0f);
}

TEST_F(ExtensionsTest, RandomPlayTimeAdvancesWithinTheShareOfTheCurrentAnimation) {
    skeletal::SkeletonAnimation* animation = Skeleton();
    // The offset is random, so the range is checked for twenty fixed seeds, which keeps the test
    // repeatable.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // Starts the animation anew, so the offsets of earlier seeds do not add up. Half of the 2
        // seconds of Idle gives the upper bound of 1.
        animation->GetAnimationState().SetAnimation(0, "Idle", true);
        SkeletonAnimationExtension::RandomPlayTime(*animation, 0.5f);
        float time = animation->GetAnimationState().GetCurrent(0)->GetTrackTime();
        EXPECT_GE(time, 0.0f);
        EXPECT_LE(time, 1.0f);
    }
}

TEST_F(ExtensionsTest, TheFullSafeAreaIsComputedOnceFromTheFirstScreen) {
    struct Screen {
        int width, height;
        float safeHeight, scale;
        engine::Rect expected;
    };
    // Pixels are divided by the scale. In portrait, 1080 / 1.5 = 720 wide, the 100 pixels outside
    // the safe height move y down by 66.67, and 2300 / 1.5 = 1533.33 is rounded up to 1534. In
    // landscape the width stays at 720 and is centred: (2400 / 1.5 - 720) / 2 = 440.
    const Screen screens[] = {
        {1080, 2400, 2300.0f, 1.5f, {0.0f, 100.0f / 1.5f, 720.0f, 1534.0f}},
        {2400, 1080, 1080.0f, 1.5f, {440.0f, 0.0f, 720.0f, 720.0f}},
    };
    for (const Screen& s : screens) {
        // Clearing the stored rectangle makes each row compute its own.
        UIObjectExtension::FullScreenRect = {};
        engine::ScreenInfo& screen = engine::ScreenInfo::Current();
        screen.width = s.width;
        screen.height = s.height;
        screen.safeArea = {0.0f, 0.0f, static_cast<float>(s.width), s.safeHeight};
        ui::GRoot::Instance().SetContentScaleFactor(s.scale);
        auto panel = Panel("panel", 3, 4, 5, 6);
        UIObjectExtension::MakeFullSafeArea(*panel);
        EXPECT_NEAR(panel->GetX(), s.expected.x, 1e-3f);
        EXPECT_NEAR(panel->GetY(), s.expected.y, 1e-3f);
        EXPECT_EQ(panel->GetWidth(), s.expected.width);
        EXPECT_EQ(panel->GetHeight(), s.expected.height);
    }
    // A rotated screen later still gets the first rectangle.
    engine::ScreenInfo::Current().width = 1080;
    engine::ScreenInfo::Current().height = 2400;
    auto later = Panel("later", 0, 0, 1, 1);
    UIObjectExtension::MakeFullSafeArea(*later);
    // Computed anew, a width of 1080 / 1.5 = 720 would leave no side margin and x would be 0; 440
    // proves that the landscape rectangle was reused.
    EXPECT_EQ(later->GetX(), 440.0f);
    EXPECT_EQ(later->GetWidth(), 720.0f);
}

TEST_F(ExtensionsTest, TheListContainerIsFoundAmongTheAncestors) {
    auto list = std::make_shared<ui::GList>();
    root().AddChild(list);
    auto item = std::make_shared<ui::GComponent>();
    list->GetContainer().AddChild(item);
    auto inner = std::make_shared<ui::GObject>();
    item->AddChild(inner);
    // The item sits directly in the container and the inner object one level deeper, so the search
    // has to climb more than one parent.
    EXPECT_EQ(UIObjectExtension::GetListContainerInParent(*inner), &list->GetContainer());
    EXPECT_EQ(UIObjectExtension::GetListContainerInParent(*item), &list->GetContainer());
    // The search begins above the given object, so a list does not find its own container.
    EXPECT_EQ(UIObjectExtension::GetListContainerInParent(*list), nullptr);

    auto panel = Panel("panel", 100, 50, 10, 10);
    // The panel's corner at (100, 50) is subtracted from (110, 60). The three-component form gives
    // the same result, its z of 99 being dropped.
    EXPECT_EQ(UIObjectExtension::GlobalToLocalByV2(*panel, {110, 60}), glm::vec2(10, 10));
    EXPECT_EQ(UIObjectExtension::GlobalToLocalByV3(*panel, {110, 60, 99}), glm::vec2(10, 10));
}

} // namespace
