#include "Platform/Animation/AnimationComponents.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Scripts/Common/Components/Animation/AnimationHelpers.h"
#include "Scripts/Common/Components/Animation/AnimationOffset.h"
#include "Scripts/Common/Components/Animation/ChangeRandomAnimation.h"
#include "Scripts/Common/Components/Animation/SyncAnimator.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <nlohmann/json.hpp>

namespace {

using animation::Animator;
using nlohmann::json;

json State(const char* name, json behaviours = json::array()) {
    return {{"name", name}, {"clip", "one"}, {"behaviours", std::move(behaviours)}};
}

json ChangeRandom(json list, int delayRound, float duration) {
    return json::array({{{"type", "ChangeRandomAnimation"},
                         {"fields",
                          {{"AnimationsList", std::move(list)},
                           {"DelayRound", delayRound},
                           {"TransitionDuration", duration}}}}});
}

// Every state plays the looping 1 s clip.
json Controller(json layers) {
    return {{"clips", {{{"name", "one"}, {"length", 1.0}, {"loop", true}}}}, {"layers", std::move(layers)}};
}

class AnimatorHelpersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animation::RegisterAnimationComponents();
        RegisterAnimationOffset();
        RegisterChangeRandomAnimation();
        RegisterSyncAnimator();
        engine::Random::InitState(7);
    }

    Animator* MakeAnimator(const json& document, const char* name = "figure") {
        std::string error;
        auto controller = animation::AnimatorController::FromJson(document, name, error);
        EXPECT_TRUE(controller) << error;
        auto* animator = engine::SceneObject::Create(name)->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }

    static json Walkers() {
        return Controller({{{"name", "Base"}, {"states", {State("Idle"), State("Walk"), State("Run")}}}});
    }
};

TEST_F(AnimatorHelpersTest, TheFirstDrawComesWhenTheStateCompletesItsDelayRoundthLoop) {
    // One entry of weight 1 takes every draw, so the draw shows as the cross-fade it starts.
    Animator* animator = MakeAnimator(
        Controller({{{"name", "Base"},
                     {"states",
                      {State("Idle", ChangeRandom({{{"Name", "Walk"}, {"Probability", 1.0}}}, 5, 0.25f)),
                       State("Walk")}}}}));
    for (int step = 0; step < 19; ++step) {
        animator->Advance(0.25f);
        ASSERT_FALSE(animator->IsInTransition(0)) << "at normalised time " << (step + 1) * 0.25f;
    }
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 5.0f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    // The duration is a fraction of the current state's 1 s.
    animator->Advance(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Advance(0.05f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorHelpersTest, ADrawWalksTheWeightsInOrder) {
    ChangeRandomAnimation behaviour;
    behaviour.Deserialize(
        {{"AnimationsList",
          {{{"Name", "Walk"}, {"Probability", 0.2}}, {{"Name", "Run"}, {"Probability", 0.3}}}}});
    ASSERT_EQ(behaviour.AnimationsList.size(), 2u);
    EXPECT_EQ(behaviour.DelayRound, 5);
    EXPECT_FLOAT_EQ(behaviour.TransitionDuration, 0.1f);
    const struct {
        float r;
        int chosen;
    } draws[] = {{0.0f, 0}, {0.2f, 0}, {0.45f, 1}, {0.5f, 1}, {0.6f, -1}, {1.0f, -1}};
    for (const auto& draw : draws) {
        EXPECT_EQ(behaviour.Choose(draw.r), draw.chosen) << "r = " << draw.r;
    }
    behaviour.AnimationsList.clear();
    EXPECT_EQ(behaviour.Choose(0.0f), -1);
}

TEST_F(AnimatorHelpersTest, NoDrawHappensWhileLayerZeroIsInATransition) {
    // The behaviour sits on layer 1, so its state keeps playing while layer 0 blends.
    Animator* animator = MakeAnimator(
        Controller({{{"name", "Base"}, {"states", {State("Idle"), State("Walk")}}},
                    {{"name", "Upper"},
                     {"states",
                      {State("Pose", ChangeRandom({{{"Name", "Wave"}, {"Probability", 1.0}}}, 1, 0.5f)),
                       State("Wave")}}}}));
    animator->Advance(0.5f);
    animator->CrossFade("Walk", 1.0f, 0);
    animator->Advance(0.6f);
    // Pose has completed its loop, but layer 0 still blends.
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->IsInTransition(1));
    // The step that ends layer 0's blend lets the waiting draw happen.
    animator->Advance(0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->IsInTransition(1));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(1).IsName("Wave"));
}

TEST_F(AnimatorHelpersTest, InstantCrossFadesBetweenStatesThatDrawOnEntryDoNotRecurse) {
    // Each state draws on entry (DelayRound 0) and switches at once (duration 0) to the other.
    Animator* animator = MakeAnimator(
        Controller({{{"name", "Base"},
                     {"states",
                      {State("Ping", ChangeRandom({{{"Name", "Pong"}, {"Probability", 1.0}}}, 0, 0.0f)),
                       State("Pong", ChangeRandom({{{"Name", "Ping"}, {"Probability", 1.0}}}, 0, 0.0f))}}}}));
    // One switch per notice: Ping's entry goes to Pong (whose own entry draw waits), Pong's update
    // back to Ping; the next update goes to Pong again.
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Ping"));
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pong"));
}

TEST_F(AnimatorHelpersTest, AnimationOffsetAdvancesByItsRangeOnEveryEnable) {
    Animator* animator = MakeAnimator(Walkers());
    auto* offset = animator->GetSceneObject().AddComponent<AnimationOffset>();
    float first = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 1.0f);

    offset->Offset = {0.0f, 0.0f};
    offset->SetEnabled(false);
    offset->SetEnabled(true);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, first);

    offset->Offset = {0.5f, 0.5f};
    animator->GetSceneObject().SetActive(false);
    animator->GetSceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, first + 0.5f);

    // A copy made from the template carries the range.
    engine::SceneObject* copy = engine::Instantiate(animator->GetSceneObject());
    ASSERT_TRUE(copy && copy->GetComponent<AnimationOffset>() && copy->GetComponent<Animator>());
    EXPECT_FLOAT_EQ(copy->GetComponent<AnimationOffset>()->Offset.x, 0.5f);
    EXPECT_FLOAT_EQ(copy->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // Without an animator there is nothing to advance.
    engine::SceneObject::Create("bare")->AddComponent<AnimationOffset>();
}

TEST_F(AnimatorHelpersTest, SyncAnimatorCopiesOnlyChangesOfTheSourceState) {
    Animator* source = MakeAnimator(Walkers(), "leader");
    Animator* target = MakeAnimator(Walkers(), "follower");
    auto* sync = engine::SceneObject::Create("sync")->AddComponent<SyncAnimator>();
    sync->SourceAnimator = source;
    sync->TargetAnimator = target;

    engine::World::RunFrame(0.1f);
    source->Play("Walk", 0, 0.5f);
    engine::World::RunFrame(0.1f);
    animation::AnimatorStateInfo copied = target->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(copied.IsName("Walk"));
    // Copied at the source's time, then stepped with the frame.
    EXPECT_NEAR(copied.normalizedTime, source->GetCurrentAnimatorStateInfo(0).normalizedTime, 1e-5f);

    // From then on the target runs on its own: a jump of the target is not undone.
    target->Play("Walk", 0, 0.0f);
    for (int i = 0; i < 5; ++i) {
        engine::World::RunFrame(0.1f);
    }
    EXPECT_NEAR(target->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    // A missing animator makes it do nothing.
    sync->TargetAnimator = nullptr;
    source->Play("Run", 0, 0.0f);
    engine::World::RunFrame(0.1f);
    EXPECT_TRUE(target->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

} // namespace
