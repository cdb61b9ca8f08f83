/*
 * Runs the add-on components that choose clips for a GPUSkinningPlayer on the same scene object.
 * The fixture builds one model with four clips and steps the engine world in fixed frames, so an
 * add-on is driven as in a running scene and judged mainly by the name of the clip then playing.
 * Tests attach and fill in an add-on, run enough frames to reach a clip's end or a stay time, and
 * then look at the player. The weighted draw is a plain function and is tested without a world.
 */
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include "Platform/Engine/World.h"
#include "Scripts/GPUSkinning/GPUSkinningAnimationConnection.h"
#include "Scripts/GPUSkinning/GPUSkinningRandomAnimation.h"
#include "Scripts/GPUSkinning/GPUSkinningSequenceAnimation.h"

#include <gtest/gtest.h>

namespace {

using Wrap = GPUSkinningWrapMode;
using Random = GPUSkinningRandomAnimation;

class AddOnsTest : public SkinningTest {
protected:
    // One frame of the 8 fps clips. It is exact in binary, so summed frames land exactly on clip
    // lengths: 4 frames make attack's 0.5 s.
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        SkinningTest::SetUp();
        SkinningAsset::AddClip(*anim, "idle", 1.0f, 8, Wrap::Loop);
        SkinningAsset::AddClip(*anim, "attack", 0.5f, 8, Wrap::Once);
        SkinningAsset::AddClip(*anim, "idle_to_look", 0.25f, 8, Wrap::Once);
        SkinningAsset::AddClip(*anim, "look", 1.0f, 8, Wrap::Loop);
        model = Model(anim);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::World::RunFrame(kFrame);
    }

    GPUSkinningPlayer& Player() { return *model->GetPlayer(); }

    GPUSkinningPlayerComponent* model = nullptr;
};

TEST(WeightedIndexTest, DrawsWalkTheWeightsAndNeverLandOnAZeroWeight) {
    const std::vector<float> weights{0.2f, 0.3f};
    struct Case {
        float r;
        int index;
    };
    // An entry is chosen while the draw is below the running sum, so 0.2 already belongs to index
    // 1. The draw 0.6 lies above the total of 0.5 and falls back to the last entry.
    for (const Case c : {Case{0.1f, 0}, Case{0.2f, 1}, Case{0.45f, 1}, Case{0.6f, 1}})
        EXPECT_EQ((Random::WeightedIndex<float, float>(weights, c.r)), c.index) << c.r;
    const std::vector<int> trailingZero{3, 0};
    EXPECT_EQ((Random::WeightedIndex<int, float>(trailingZero, 3.0f)), 0) << "a draw equal to the total";
    const std::vector<int> allZero{0, 0, 0};
    EXPECT_EQ((Random::WeightedIndex<int, float>(allZero, 0.0f)), 2) << "every weight 0: the last";
    EXPECT_EQ((Random::WeightedIndex<int, float>(std::vector<int>{}, 0.0f)), -1);
}

TEST_F(AddOnsTest, ConnectionCrossFadesWhenAOnceClipEnds) {
    auto* connection = model->GetSceneObject().AddComponent<GPUSkinningAnimationConnection>();
    connection->AnimationConnections = {
        {"attack", "look", 0.2f}, {"idle", "attack", 0.1f}, {"attack", "idle", 0.1f}};
    Frames(1);
    Player().Play("attack");
    // 4 * 0.125 s is exactly attack's length, so its end and the switch to the connected clip both
    // happen within these frames.
    Frames(4);
    EXPECT_EQ(Player().GetPlayingClipName(), "idle") << "the later entry for attack replaced the earlier";
    // Two seconds take idle through two laps, and its own entry to attack must stay unused.
    Frames(16);
    EXPECT_EQ(Player().GetPlayingClipName(), "idle") << "a loop clip never ends";
}

TEST_F(AddOnsTest, RandomAnimationGoesThroughItsTransitionAndStays) {
    auto* random = model->GetSceneObject().AddComponent<Random>();
    Random::RandomAnimation look;
    look.AnimName = "look";
    look.Weight = 1;
    // Equal ends leave the draw a single result, which lets the test compare the stay time
    // exactly.
    look.StayTimeRange = {1.0f, 1.0f};
    look.TransitionDuration = 0.25f;
    look.TransitionAnimations = {{"idle", "idle_to_look"}};
    Random::AnimationGroup group;
    group.MainAnimName = "idle";
    group.RandomImmediate = true;
    group.RandomAnimations = {look};
    random->AnimationGroups = {group};

    Frames(1);
    EXPECT_EQ(Player().GetPlayingClipName(), "idle_to_look") << "the idle clip was playing at start";
    EXPECT_EQ(random->GetStayTime(), Random::kMainStayTime) << "a transition clip stays until it ends";
    // 2 * 0.125 s uses up the 0.25 s transition clip, after which look starts with its own stay
    // time.
    Frames(2);
    EXPECT_EQ(Player().GetPlayingClipName(), "look");
    EXPECT_EQ(random->GetStayTime(), 1.0f);
    // 1.5 s outlasts the stay of 1 s, and look is the group's only variation.
    Frames(12);
    EXPECT_EQ(Player().GetPlayingClipName(), "look")
        << "choosing the current animation only draws a stay time";
    EXPECT_NE(random->GetCurrentGroup(), nullptr);

    // No frame runs between Play and the check, so the group must be gone at once.
    Player().Play("attack");
    EXPECT_EQ(random->GetCurrentGroup(), nullptr) << "a clip outside the group drops it";
}

TEST_F(AddOnsTest, RandomAnimationWithoutVariationsOrPlayerDoesNothing) {
    auto* random = model->GetSceneObject().AddComponent<Random>();
    Random::AnimationGroup group;
    group.MainAnimName = "idle";
    group.RandomImmediate = true;
    random->AnimationGroups = {group};
    // Carries no player component, so both add-ons have to get through the frames without one.
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    bare->AddComponent<Random>()->AnimationGroups = {group};
    bare->AddComponent<GPUSkinningSequenceAnimation>()->Animations = {{"idle", 1.0f, 0.1f}};
    Frames(3);
    EXPECT_EQ(Player().GetPlayingClipName(), "idle");
}

TEST_F(AddOnsTest, SequenceLoopsThroughItsEntriesAndRestartsWhenEnabled) {
    auto* sequence = model->GetSceneObject().AddComponent<GPUSkinningSequenceAnimation>();
    // Disabled while the entries are filled in, so that enabling starts the first entry at once,
    // before a frame has run.
    sequence->SetEnabled(false);
    sequence->Animations = {{"look", 0.25f, 0.1f}, {"attack", 0.0f, 0.1f}};
    sequence->SetEnabled(true);
    EXPECT_EQ(Player().GetPlayingClipName(), "look");
    Frames(2);
    EXPECT_EQ(Player().GetPlayingClipName(), "attack");
    Frames(1);
    EXPECT_EQ(Player().GetPlayingClipName(), "look") << "a duration of 0 is left on the next frame";
    // Covers look's 0.25 s a second time, so that index 0 after the toggle comes from the restart.
    Frames(2);
    sequence->SetEnabled(false);
    sequence->SetEnabled(true);
    EXPECT_EQ(sequence->GetCurrentIndex(), 0);
}

} // namespace
