/*
 * Checks the extension helpers from the script side: Lua code runs against the bound engine types,
 * stores results in global variables, and the C++ part reads them back through Global. SetUp binds
 * the engine modules and then the helpers on top of them. The tween tests also move time forward
 * by hand between two pieces of script, so they can look at a handle before and after its tween
 * has ended.
 */
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Platform/Animation/AnimationLua.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Skeletal/SkeletalLua.h"
#include "Platform/Tween/TweenLua.h"
#include "Platform/UI/UILua.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

namespace {

class ExtensionsLuaTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    void SetUp() override {
        // The base creates the environment, so it has to run before the bindings. The engine types
        // are bound before the extensions that add operations to them.
        LuaTestOn::SetUp();
        lua::BindScene(env);
        ui::BindUI(env);
        animation::BindAnimation(env);
        skeletal::BindSkeletal(env);
        // The list compiles because all these functions share one signature. BindTween stands
        // before BindUITweenExtension, whose functions return tweens.
        for (auto bind : {BindTransformExtension, BindSceneObjectExtension, BindEngineObjectExtension,
                          BindAnimatorExtension, BindSkeletonAnimationExtension, BindUIObjectExtension,
                          BindVectorExtensions, tween::BindTween, BindUITweenExtension}) {
            bind(env);
        }
    }
};

TEST_F(ExtensionsLuaTest, ScriptsCallTheHelpersAsOperationsOfTheExtendedObjects) {
    // Admits the animator type for component calls from scripts, which the script below makes
    // through N.typeof.
    lua::ComponentTypes::Allow<animation::Animator>();
    auto* object = engine::SceneObject::Create("figure");
    // The child is never touched by the script; its layer shows that SetLayer also reaches
    // descendants.
    engine::SceneObject::Create("child", object);
    Run(R"(
        local N = Native
        local figure = N.SceneObject.Find("figure")
        figure.transform:SetPosition(1, 2, 3)
        x, y, z = figure.transform:GetPosition()
        figure:SetLayer(4)
        local animator = figure:GetOrAddComponent(N.typeof(N.Animator))
        same = figure:GetOrAddComponent(N.typeof(N.Animator)) == animator
        noClip = animator:GetAnimTime("run")
        vx, vy, vz, vw = N.Vector4(1, 2, 3, 4):Get()
        ux, uy = N.Vector2Extension.Get(N.Vector2(5, 6))
        alive = not figure:IsNull()
    )");
    EXPECT_EQ(Global("x").AsNumber(), 1.0);
    EXPECT_EQ(Global("z").AsNumber(), 3.0);
    EXPECT_EQ(engine::SceneObject::Find("child")->GetLayer(), 4);
    EXPECT_TRUE(Global("same").AsBool());
    // The animator has no controller, so a clip name gives length zero and no error.
    EXPECT_EQ(Global("noClip").AsNumber(), 0.0);
    EXPECT_EQ(Global("vw").AsNumber(), 4.0);
    EXPECT_EQ(Global("uy").AsNumber(), 6.0);
    EXPECT_TRUE(Global("alive").AsBool());
}

TEST_F(ExtensionsLuaTest, DestroyedObjectsAnswerWithoutAnError) {
    engine::SceneObject::Create("gone");
    Run(R"(
        gone = Native.SceneObject.Find("gone")
        transform = gone.transform
    )");
    // The script still holds both handles in globals, so the next piece works with handles whose
    // objects are gone.
    engine::Object::DestroyImmediate(engine::SceneObject::Find("gone"));
    // Member access on a dead handle is an error of the binding; the helpers' static forms answer.
    Run(R"(
        local X = Native.TransformExtension
        x, y, z = X.GetPosition(transform)
        dead = Native.EngineObjectExtension.IsNull(gone)
        missing = Native.EngineObjectExtension.IsNull(nil)
        nx = X.GetPosition(nil)
    )");
    EXPECT_EQ(Global("x").AsNumber(), 0.0);
    EXPECT_EQ(Global("y").AsNumber(), 0.0);
    EXPECT_EQ(Global("z").AsNumber(), 0.0);
    EXPECT_TRUE(Global("dead").AsBool());
    EXPECT_TRUE(Global("missing").AsBool());
    EXPECT_EQ(Global("nx").AsNumber(), 0.0);
}

class UITweenLuaTest : public ExtensionsLuaTest {
protected:
    void TearDown() override {
        // Tweens live in a shared manager and their callbacks are Lua functions, so they have to
        // go before the base takes the Lua environment down.
        tween::TweenManager::Instance().KillAll();
        ExtensionsLuaTest::TearDown();
    }
    // Passes the same time for both arguments of Update, so a step has one length whichever of
    // them a tween follows.
    static void Step(float seconds) { tween::TweenManager::Instance().Update(seconds, seconds); }
};

TEST_F(UITweenLuaTest, TheUpdateCallbackIsHandedTheTweenUntilItEnds) {
    Run(R"(
        local N = Native
        seen = {}
        tween = N.UITweenExtension.ToByV3(N.Vector3(0, 0, 0), N.Vector3(2, 4, 6), 1)
        same = tween:OnUpdate1(function(t) seen[#seen + 1] = t.vector3.y end) == tween
    )");
    EXPECT_TRUE(Global("same").AsBool());
    // The tween lasts one second and y runs from 0 to 4: the first step yields 2, the second 4 and
    // the end. The third step must add no call, hence the count of 2.
    Step(0.5f);
    Step(0.5f);
    Step(0.5f);
    // The handle outlives the tween's place in the engine: dead, never freed under the script.
    tween::TweenManager::Instance().Update(0.0f, 0.0f);
    Run(R"(
        count = #seen
        half, last = seen[1], seen[2]
        collectgarbage()
        readDead = pcall(function() return tween.value end)
        setDead = pcall(function() tween:OnUpdate1(function() end) end)
    )");
    EXPECT_EQ(Global("count").AsNumber(), 2.0);
    EXPECT_EQ(Global("half").AsNumber(), 2.0);
    EXPECT_EQ(Global("last").AsNumber(), 4.0);
    // Reading from the ended tween, or setting a callback on it, raises a Lua error that pcall
    // turns into false.
    EXPECT_FALSE(Global("readDead").AsBool());
    EXPECT_FALSE(Global("setDead").AsBool());
}

TEST_F(UITweenLuaTest, KilledAndFailingCallbacksLeaveNoLiveHandle) {
    Run(R"(
        local N = Native
        calls = 0
        killed = N.UITweenExtension.ToByV3(N.Vector3(0, 0, 0), N.Vector3(1, 1, 1), 1)
        killed:OnUpdate1(function(t) calls = calls + 1; t:Kill(false) end)
        failing = N.UITweenExtension.ToByV3(N.Vector3(0, 0, 0), N.Vector3(1, 1, 1), 1)
        failing:OnUpdate1(function() error("boom") end)
    )");
    // The first step kills one tween from inside its own callback and makes the other callback
    // fail. The second shows the consequences: the killed tween is not called again, while the
    // failing one goes on to 0.25 + 0.25 = 0.5.
    Step(0.25f);
    Step(0.25f);
    Run(R"(
        deadAfterKill = not pcall(function() return killed.value end)
        failingRuns = failing.value
        killed = nil
        collectgarbage()
    )");
    EXPECT_EQ(Global("calls").AsNumber(), 1.0);
    EXPECT_TRUE(Global("deadAfterKill").AsBool());
    EXPECT_EQ(Global("failingRuns").AsNumber(), 0.5);
}

} // namespace
