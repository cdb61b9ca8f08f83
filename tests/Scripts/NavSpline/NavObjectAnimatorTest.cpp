/*
 * Drives NavObjectAnimator on the two kinds of target it can play on, a GPU-skinned model and an
 * Animator state machine, and on targets it cannot. MoveSpeed and the flag given to
 * UpdateAnimation together select the idle, walk or run key. A clip is started only when that key
 * changes, so a changed clip name takes effect at the next change.
 */
#include "Scripts/NavSpline/NavObjectAnimator.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class ObjectAnimatorTest : public SkinningTest {};

TEST_F(ObjectAnimatorTest, ItPlaysIdleWalkOrRunOnAGPUSkinnedModel) {
    for (const char* name : {"idle", "walk", "run", "stroll"})
        SkinningAsset::AddClip(*anim, name, 1.0f, 10, GPUSkinningWrapMode::Loop);
    GPUSkinningPlayerComponent* model = Model(anim);
    GPUSkinningPlayer& player = *model->GetPlayer();
    NavObjectAnimator animator(model);
    struct Step {
        bool moving;
        float speed;
        const char* plays;
        AnimId key;
    };
    // The limit lies at 5: a speed of 5.0 runs and 4.99 walks. The third step keeps 5.0 but is not
    // moving, so idle wins over speed. Consecutive steps differ in key, so each one must start a
    // clip.
    const Step steps[] = {{true, 3.0f, "walk", AnimId::Walk},
                          {true, 5.0f, "run", AnimId::Run},
                          {false, 5.0f, "idle", AnimId::Idle},
                          {true, 4.99f, "walk", AnimId::Walk}};
    for (const Step& step : steps) {
        animator.MoveSpeed = step.speed;
        animator.UpdateAnimation(step.moving);
        EXPECT_EQ(player.GetPlayingClipName(), step.plays);
        EXPECT_EQ(animator.GetCurrentKey(), step.key);
    }
    animator.ChangeAnimName(AnimId::Walk, std::string("stroll"));
    EXPECT_EQ(player.GetPlayingClipName(), "walk") << "what plays is not restarted";
    // The time is moved off 0 so that a restart of the clip would be visible.
    player.AdvanceTime(0.3f);
    animator.UpdateAnimation(true);
    EXPECT_FLOAT_EQ(player.GetCurrentTime(), 0.3f) << "the same key is not played again";
    // Passing through idle changes the key twice, so walk is started anew and picks up the name
    // stroll.
    animator.UpdateAnimation(false);
    animator.UpdateAnimation(true);
    EXPECT_EQ(player.GetPlayingClipName(), "stroll");
    animator.ChangeAnimName(AnimId::Walk, std::nullopt);
    EXPECT_EQ(animator.GetAnimName(AnimId::Walk), "walk") << "no name restores the default";
}

TEST_F(ObjectAnimatorTest, ItCrossFadesAStateMachineAndIgnoresOtherTargets) {
    auto controller = std::make_shared<animation::AnimatorController>("figure");
    animation::AnimatorLayerData layer;
    layer.name = "Base";
    for (const char* name : {"idle", "walk", "run"}) {
        animation::AnimatorStateData state;
        state.name = name;
        state.clip = name;
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    controller->clips = {{"idle", 1.0f, true}, {"walk", 1.0f, true}, {"run", 1.0f, true}};
    // Called after the layers and clips are filled in, since the states refer to their clips by
    // name.
    controller->Resolve();
    auto* object = engine::SceneObject::Create("Figure");
    auto* stateMachine = object->AddComponent<animation::Animator>();
    stateMachine->SetController(controller);
    NavObjectAnimator animator(stateMachine);
    animator.UpdateAnimation(true);
    // Advancing by 0 applies the requested fade without letting time pass, so a fade of any length
    // would still be in transition here.
    stateMachine->Advance(0.0f);
    EXPECT_TRUE(stateMachine->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    EXPECT_FALSE(stateMachine->IsInTransition(0)) << "a transition of length 0";

    NavObjectAnimator other(&object->GetTransform());
    other.UpdateAnimation(true);
    EXPECT_TRUE(other.IsMoving()) << "the key changes, nothing plays";
    NavObjectAnimator none;
    none.UpdateAnimation(true);
    EXPECT_FALSE(none.IsMoving()) << "without a target nothing changes";
}

} // namespace
