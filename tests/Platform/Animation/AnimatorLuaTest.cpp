/*
 * Drives an animator from a Lua script, then checks from C++ both the globals the script leaves
 * and the animator itself. SetUp adds the scene and animation bindings after the base's own
 * set-up, since the script needs both to find the figure and name its types.
 */
#include "Platform/Animation/AnimationLua.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "tests/Platform/Animation/AnimatorFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

namespace {

class AnimatorLuaTest : public lua::test::LuaTestOn<AnimatorTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        lua::BindScene(env);
        animation::BindAnimation(env);
    }
};

TEST_F(AnimatorLuaTest, ScriptsCrossFadeAndReadStates) {
    animation::Animator* animator = MakeAnimator();
    // Idle lasts 1 s, so the fade takes 0.5 s and the second Update ends it. Walk has then played
    // 0.5 of its 2 s, hence 0.25.
    Run(R"(
        local N = Native
        local animator = N.SceneObject.Find("figure"):GetComponent(N.typeof(N.Animator))
        animator:Update(0.5)
        animator:CrossFade("Walk", 0.5, 0)
        inTransition = animator:IsInTransition(0)
        animator:Update(0.5)
        local info = animator:GetCurrentAnimatorStateInfo(0)
        walking = info:IsName("Walk") and info.fullPathHash == N.Animator.StringToHash("Base.Walk")
        time = info.normalizedTime
        animator:Play(N.Animator.StringToHash("Idle"), 0, 0.5)
        animator.speed = 2
        local curve = N.AnimationCurve.Linear(0, 0, 1, 10)
        sampled = curve:Evaluate(0.5)
    )");
    EXPECT_TRUE(Global("inTransition").AsBool());
    EXPECT_TRUE(Global("walking").AsBool());
    EXPECT_DOUBLE_EQ(Global("time").AsNumber(), 0.25);
    EXPECT_DOUBLE_EQ(Global("sampled").AsNumber(), 5.0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetSpeed(), 2.0f);
}

} // namespace
