/*
 * Pins down how play, cross-fade and step calls move an animator between states, largely by
 * reading the journal after each call. Two units are in use: Advance takes seconds, while fade
 * lengths, start times and reported times are fractions of a state's length, and a fade is
 * measured on the state it leaves. The first step also enters the first state, so many tests
 * advance once and empty the journal before the call they are about.
 */
#include "Platform/Animation/StateHash.h"
#include "Platform/Engine/World.h"
#include "tests/Platform/Animation/AnimatorFixture.h"

namespace {

using animation::Animator;

TEST_F(AnimatorTest, ACrossFadeRunsOverTheSourceStatesLengthWithItsNotices) {
    Animator* animator = MakeAnimator();
    animator->Advance(0.5f);
    EXPECT_EQ(Journal(), "Idle:Enter@0.0000 Idle:Update@0.5000");

    // 0.25 of Idle's 1 s: the blend takes 0.25 s whatever Walk's length.
    animator->CrossFade("Walk", 0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Journal(), "Walk:Enter@0.0000");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));

    // Half of the fade: Idle moves from 0.5 to 0.625 of its 1 s, and Walk reaches 0.125 / 2 =
    // 0.0625.
    animator->Advance(0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Journal(), "Idle:Update@0.6250 Walk:Update@0.0625");
    animator->Advance(0.125f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // The step that ends the blend still updates both states; the source is left after that, at
    // the time it has reached.
    EXPECT_EQ(Journal(), "Idle:Update@0.7500 Walk:Update@0.1250 Idle:Exit@0.7500");

    animation::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(current.IsName("Walk"));
    EXPECT_TRUE(current.IsName("Base.Walk"));
    EXPECT_EQ(current.fullPathHash, animation::StringToHash("Base.Walk"));
    EXPECT_FLOAT_EQ(current.normalizedTime, 0.125f);
    EXPECT_FLOAT_EQ(current.length, 2.0f);
    // With no blend running there is no next state, and its info carries the hash 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST_F(AnimatorTest, NormalisedTimeCountsLoops) {
    Animator* animator = MakeAnimator();
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 0.25 s make 5 s of a 1 s clip. A quarter is exact in binary, so the sum
        // cannot fall just short of 5 and truncate to 4.
        animator->Advance(0.25f);
    }
    animation::AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(idle.normalizedTime, 5.0f);
    EXPECT_TRUE(idle.loop);
    EXPECT_EQ(static_cast<int>(idle.normalizedTime), 5);
}

TEST_F(AnimatorTest, CrossFadeToThePlayingStateNeitherReentersNorRestarts) {
    Animator* animator = MakeAnimator();
    animator->Advance(0.4f);
    Journal();
    animator->CrossFade("Idle", 0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // No lines at all: the request is dropped rather than run as a blend of Idle with itself.
    EXPECT_EQ(Journal(), "");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);

    // Play with a time does restart it.
    animator->Play("Idle", 0, 0.0f);
    // The Exit carries the time reached and the Enter the time asked for, although both name the
    // same state.
    EXPECT_EQ(Journal(), "Idle:Exit@0.4000 Idle:Enter@0.0000");
    // Play without a time keeps what already plays.
    animator->Advance(0.2f);
    Journal();
    animator->Play("Idle");
    EXPECT_EQ(Journal(), "");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
}

TEST_F(AnimatorTest, PlayByHashAtATimeSwitchesAtOnce) {
    Animator* animator = MakeAnimator();
    animator->Advance(0.1f);
    Journal();
    // The hash is of the full path with the layer name. The 0.5 is a fraction, so Walk starts 1 s
    // into its 2 s and its Enter already reports that.
    animator->Play(Animator::StringToHash("Base.Walk"), 0, 0.5f);
    EXPECT_EQ(Journal(), "Idle:Exit@0.1000 Walk:Enter@0.5000");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeStartsFromItsTarget) {
    Animator* animator = MakeAnimator();
    animator->Advance(0.1f);
    animator->CrossFade("Walk", 0.5f);
    animator->Advance(0.1f);
    Journal();
    animator->CrossFade("Wave", 0.5f, Animator::kAnyLayer, 0.0f);
    // Walk becomes the source although its own fade was unfinished, so Idle is left at once, after
    // two steps of 0.1 s.
    EXPECT_EQ(Journal(), "Idle:Exit@0.2000 Wave:Enter@0.0000");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Wave"));
    // Half of Walk's 2 s.
    animator->Advance(0.9f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Advance(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, UnknownStatesWarnAndChangeNothing) {
    Animator* animator = MakeAnimator();
    animator->Advance(0.1f);
    animator->CrossFade("Run", 0.2f);
    animator->Play("Run");
    // The state exists but the document has a single layer, so index 3 is refused like an unknown
    // name. With the two calls above that makes three warnings.
    animator->Play("Walk", 3);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, AZeroLengthStateStaysAtItsStartAndFadesOutAtOnce) {
    nlohmann::json document = Document();
    document["clips"].push_back({{"name", "pose"}, {"length", 0.0}});
    document["layers"][0]["states"].push_back({{"name", "Pose"}, {"clip", "pose"}});
    Animator* animator = MakeAnimator(document);
    animator->Play("Pose", 0, 0.0f);
    animator->Advance(1.0f);
    // A time cannot be divided by a length of zero, so the state reports 0 however long it plays.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->CrossFade("Walk", 0.5f);
    // Half of a zero length is a fade of 0 s, which is over within the call, without a step.
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorTest, TheAnimationPhaseStepsActiveEnabledAnimatorsBySpeed) {
    Animator* moving = MakeAnimator();
    Animator* disabled = MakeAnimator();
    Animator* fast = MakeAnimator();
    disabled->SetEnabled(false);
    fast->SetSpeed(2.0f);
    // One frame gives each animator the same 0.25 s; the speed of 2 turns it into 0.5 s, and the
    // disabled one gets no step.
    engine::World::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(moving->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(disabled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(fast->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// Destroys another animator from a notice: the pass goes on without it.
class DestroyOther : public animation::StateMachineBehaviour {
public:
    static inline Animator* victim = nullptr;
    void OnStateUpdate(Animator&, const animation::AnimatorStateInfo&, int) override {
        if (victim) {
            engine::Object::DestroyImmediate(&victim->GetSceneObject());
            // Cleared so that the next frame's update does not destroy the object a second time.
            victim = nullptr;
        }
    }
};

TEST_F(AnimatorTest, AnAnimatorDestroyedDuringThePassIsSkipped) {
    animation::BehaviourRegistry::Register<DestroyOther>("DestroyOther");
    nlohmann::json document = Document();
    // Replaces Idle's journalling behaviour instead of adding to it.
    document["layers"][0]["states"][0]["behaviours"] = {{{"type", "DestroyOther"}}};
    Animator* killer = MakeAnimator(document);
    DestroyOther::victim = MakeAnimator();
    engine::World::RunFrame(0.1f);
    engine::World::RunFrame(0.1f);
    // Two frames of 0.1 s were both counted, so losing the other animator cost the killer no step.
    EXPECT_FLOAT_EQ(killer->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
}

} // namespace
