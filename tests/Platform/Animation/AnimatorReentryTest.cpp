#include "Platform/Engine/World.h"
#include "tests/Platform/Animation/AnimatorFixture.h"

#include <functional>

namespace {

using animation::Animator;

// Runs the test's hook from every enter and update notice.
class HookBehaviour : public animation::StateMachineBehaviour {
public:
    static inline std::function<void(Animator&)> onEnter;
    static inline std::function<void(Animator&)> onUpdate;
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
};

class AnimatorReentryTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        animation::BehaviourRegistry::Register<HookBehaviour>("Hook");
    }
    void TearDown() override {
        HookBehaviour::onEnter = nullptr;
        HookBehaviour::onUpdate = nullptr;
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
    HookBehaviour::onEnter = [](Animator& self) { self.SetController(nullptr); };
    // Entered by the first frame's step, then by a Play and a cross-fade from outside a step.
    engine::World::RunFrame(0.1f);
    animator->Play("Walk", 0, 0.0f);
    animator->CrossFade("Wave", 0.5f);
    EXPECT_EQ(animator->GetController(), controller);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_GT(log.Count(engine::LogType::Warning), 0u);
}

TEST_F(AnimatorReentryTest, ANewControllerGivenDuringThePassWaitsForTheNextStep) {
    Animator* first = MakeAnimator(HookedDocument());
    Animator* second = MakeAnimator();
    auto controller = second->GetController();
    engine::World::RunFrame(0.1f);
    Journal();
    HookBehaviour::onUpdate = [&](Animator&) {
        second->SetController(controller);
        HookBehaviour::onUpdate = nullptr;
    };
    engine::World::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(first->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
    EXPECT_EQ(Journal(), "Idle:Update@0.2000");
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Journal(), "Idle:Enter@0.0000 Idle:Update@0.3000 Idle:Update@0.1000");
    EXPECT_FLOAT_EQ(second->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

} // namespace
