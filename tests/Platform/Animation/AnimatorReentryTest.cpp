/*
 * Checks what happens when a notice calls back into its animator, or changes another one, while a
 * switch or a frame is under way. The test's code sits in static hooks, and HookedDocument adds
 * the hooking behaviour after the journalling one in each state, so a notice is in the journal
 * before its hook acts. A hook serves every animator made from that document until it is replaced
 * or set to null.
 */
#include "Platform/Engine/World.h"
#include "tests/Platform/Animation/AnimatorFixture.h"

#include <functional>

namespace {

using animation::Animator;

// Runs the test's hooks from the notices.
class HookBehaviour : public animation::StateMachineBehaviour {
public:
    static inline std::function<void(Animator&)> onEnter;
    static inline std::function<void(Animator&)> onUpdate;
    static inline std::function<void(Animator&, const animation::AnimatorStateInfo&)> onExit;
    void OnStateEnter(Animator& animator, const animation::AnimatorStateInfo&, int) override {
        if (onEnter) {
            onEnter(animator);
        }
    }
    void OnStateUpdate(Animator& animator, const animation::AnimatorStateInfo&, int) override {
        if (onUpdate) {
            onUpdate(animator);
        }
    }
    // The state is passed on as well, so that a hook can act on leaving Idle alone and ignore the
    // exits its own switch may cause.
    void OnStateExit(Animator& animator, const animation::AnimatorStateInfo& state, int) override {
        if (onExit) {
            onExit(animator, state);
        }
    }
};

class AnimatorReentryTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        animation::BehaviourRegistry::Register<HookBehaviour>("Hook");
    }
    void TearDown() override {
        // The hooks are static and would outlive the test, while a lambda in them may refer to the
        // test's locals.
        HookBehaviour::onEnter = nullptr;
        HookBehaviour::onUpdate = nullptr;
        HookBehaviour::onExit = nullptr;
        AnimatorTest::TearDown();
    }

    static nlohmann::json HookedDocument() {
        nlohmann::json document = Document();
        for (auto& state : document["layers"][0]["states"]) {
            state["behaviours"].push_back({{"type", "Hook"}});
        }
        return document;
    }
};

TEST_F(AnimatorReentryTest, EnterAndExitNoticesCannotSwapTheControllerUnderThemselves) {
    Animator* animator = MakeAnimator(HookedDocument());
    auto controller = animator->GetController();
    // Each Enter tries to take the controller away. The attempt is expected to be refused with a
    // warning, and the switch that sent the notice to finish as asked.
    HookBehaviour::onEnter = [](Animator& self) { self.SetController(nullptr); };
    // Entered by the first frame's step, then by a Play and a cross-fade from outside a step.
    engine::World::RunFrame(0.1f);
    animator->Play("Walk", 0, 0.0f);
    animator->CrossFade("Wave", 0.5f);
    EXPECT_EQ(animator->GetController(), controller);
    // The fade takes half of Walk's 2 s and no step has run since, so Wave is still the next
    // state.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_GT(log.Count(engine::LogType::Warning), 0u);
}

TEST_F(AnimatorReentryTest, ANewControllerGivenDuringThePassWaitsForTheNextStep) {
    Animator* first = MakeAnimator(HookedDocument());
    Animator* second = MakeAnimator();
    auto controller = second->GetController();
    engine::World::RunFrame(0.1f);
    Journal();
    // Acts once, from the first animator's update: the second gets its own controller again, which
    // starts it over while the frame is still stepping animators.
    HookBehaviour::onUpdate = [&](Animator&) {
        second->SetController(controller);
        HookBehaviour::onUpdate = nullptr;
    };
    engine::World::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(first->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
    // The second animator has no line here: its fresh controller is neither entered nor advanced
    // in the frame that gave it.
    EXPECT_EQ(Journal(), "Idle:Update@0.2000");
    engine::World::RunFrame(0.1f);
    // Both animators write the tag Idle, so the times tell them apart: 0.3000 is the first after
    // three frames, 0.1000 the second after one. The second's Enter comes ahead of the first's
    // update.
    EXPECT_EQ(Journal(), "Idle:Enter@0.0000 Idle:Update@0.3000 Idle:Update@0.1000");
    EXPECT_FLOAT_EQ(second->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

// An exit notice that switches again supersedes the switch that sent it: every state entered is
// left once, and the layer ends on the last state asked for.
TEST_F(AnimatorReentryTest, ASwitchFromAnExitNoticeSupersedesTheSwitchThatSentIt) {
    HookBehaviour::onExit = [](Animator& self, const animation::AnimatorStateInfo& state) {
        if (state.IsName("Idle")) {
            self.Play("Wave", 0, 0.0f);
        }
    };
    Animator* played = MakeAnimator(HookedDocument());
    played->Advance(0.1f);
    Journal();
    played->Play("Walk", 0, 0.0f);
    // Walk has neither an Enter nor an Exit: the hook's Play ran inside Idle's exit, and the outer
    // Play gave up when it came back.
    EXPECT_EQ(Journal(), "Idle:Exit@0.1000 Wave:Enter@0.0000");
    EXPECT_TRUE(played->GetCurrentAnimatorStateInfo(0).IsName("Wave"));

    HookBehaviour::onExit = [](Animator& self, const animation::AnimatorStateInfo& state) {
        if (state.IsName("Idle")) {
            self.CrossFade("Wave", 0.0f);
        }
    };
    Animator* faded = MakeAnimator(HookedDocument());
    faded->Advance(0.1f);
    Journal();
    faded->CrossFade("Walk", 0.0f);
    // A fade of zero length switches at once, so it leaves the same lines as Play.
    EXPECT_EQ(Journal(), "Idle:Exit@0.1000 Wave:Enter@0.0000");
    EXPECT_TRUE(faded->GetCurrentAnimatorStateInfo(0).IsName("Wave"));

    // Leaving the interrupted source starts a blend of its own: the interrupting one gives way.
    HookBehaviour::onExit = [](Animator& self, const animation::AnimatorStateInfo& state) {
        if (state.IsName("Idle")) {
            self.CrossFade("Idle", 0.25f);
        }
    };
    Animator* interrupted = MakeAnimator(HookedDocument());
    interrupted->Advance(0.1f);
    interrupted->CrossFade("Walk", 0.5f);
    Journal();
    // The blend from Idle to Walk is still running, so this call makes Walk the source and leaves
    // Idle. That exit starts a blend from Walk to Idle, and Wave is dropped without a notice.
    interrupted->CrossFade("Wave", 0.5f);
    EXPECT_EQ(Journal(), "Idle:Exit@0.1000 Idle:Enter@0.0000");
    EXPECT_TRUE(interrupted->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(interrupted->GetNextAnimatorStateInfo(0).IsName("Idle"));

    // A blend started from an exit notice starts from the state being switched to, which is
    // then entered, and left when the blend ends.
    HookBehaviour::onExit = [](Animator& self, const animation::AnimatorStateInfo& state) {
        if (state.IsName("Idle")) {
            self.CrossFade("Wave", 0.5f);
        }
    };
    Animator* blended = MakeAnimator(HookedDocument());
    blended->Advance(0.1f);
    Journal();
    blended->Play("Walk", 0, 0.0f);
    // Wave is entered first because its blend begins inside Idle's exit notice; Walk's Enter
    // follows once the outer Play carries on.
    EXPECT_EQ(Journal(), "Idle:Exit@0.1000 Wave:Enter@0.0000 Walk:Enter@0.0000");
    EXPECT_TRUE(blended->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(blended->GetNextAnimatorStateInfo(0).IsName("Wave"));
    // The fade takes 0.5 of Walk's 2 s, so this step ends it exactly. Walk stands at 1 / 2 = 0.5
    // and Wave at 1 / 0.5 = 2, as a state that does not loop still counts past 1.
    blended->Advance(1.0f);
    EXPECT_EQ(Journal(), "Walk:Update@0.5000 Wave:Update@2.0000 Walk:Exit@0.5000");
    HookBehaviour::onExit = nullptr;
    blended->Play("Idle", 0, 0.0f);
    EXPECT_EQ(Journal(), "Wave:Exit@2.0000 Idle:Enter@0.0000");
}

} // namespace
