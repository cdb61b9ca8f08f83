/*
 * Attaches Lua functions to an AnimEventListener and checks how they work beside native handlers.
 * Events are raised from Lua, from C++ and by a playing skeletal animation. The tests also cover
 * an error travelling back to the calling script and handlers left over from a closed environment.
 * SetUp binds the scene, skeletal and listener classes into the fixture's environment, and values
 * pass from one script chunk to the next through globals.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Skeletal/SkeletalLua.h"
#include "Platform/Skeletal/SkeletonAnimation.h"
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Scripts/Common/Components/Animation/AnimationLua.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"
#include "tests/Platform/Skeletal/SkeletalFixture.h"

namespace {

class AnimEventListenerLuaTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    void SetUp() override {
        // The base prepares the environment, so it runs before anything is bound to it.
        LuaTestOn::SetUp();
        lua::BindScene(env);
        skeletal::BindSkeletal(env);
        BindAnimEventListener(env);
    }
};

TEST_F(AnimEventListenerLuaTest, ScriptsBindHandlersBesideNativeOnesAndRaiseEvents) {
    auto* object = engine::SceneObject::Create("plot");
    auto* listener = object->AddComponent<AnimEventListener>();
    // The variables heard and listener are globals because the later chunks use them; a local
    // would end with this chunk.
    Run(R"(
        local N = Native
        heard = {}
        listener = N.SceneObject.Find("plot"):GetComponent(N.typeof(N.AnimEventListener))
        listener.AnimEvent = function(text) heard[#heard + 1] = "script " .. text end
        listener.AnimEventP2 = function(a, b) heard[#heard + 1] = a .. "+" .. b end
    )");
    std::vector<std::string> native;
    // Add joins the function the script assigned and does not replace it, so one OnEvent call
    // reaches both.
    listener->AnimEvent.Add([&](const std::string& text) { native.push_back(text); });
    Run(R"(
        listener:OnEvent("stop")
        listener:OnEventP2("clip", "param")
        bound = listener.AnimEvent ~= nil
        joined = table.concat(heard, " ")
    )");
    // OnEvent and OnEventP2 feed separate callbacks: the pair appears once, joined by a plus sign,
    // and the native list gets "stop" alone.
    EXPECT_EQ(Global("joined").AsString(), "script stop clip+param");
    EXPECT_TRUE(Global("bound").AsBool());
    EXPECT_EQ(native, (std::vector<std::string>{"stop"}));

    // Writing the field replaces the whole combination, the native handler too.
    Run("listener.AnimEvent = nil; listener:OnEvent('again'); cleared = listener.AnimEvent == nil");
    EXPECT_TRUE(Global("cleared").AsBool());
    // The count stays at 1, so "again" did not reach the native handler.
    EXPECT_EQ(native.size(), 1u);
}

TEST_F(AnimEventListenerLuaTest, AScriptHandlersErrorReachesTheScriptThatRaisedTheEvent) {
    engine::SceneObject::Create("plot")->AddComponent<AnimEventListener>();
    Run(R"(
        listener = Native.SceneObject.Find("plot"):GetComponent(Native.typeof(Native.AnimEventListener))
        listener.AnimEvent = function(text) error("bad event " .. text) end
    )");
    // The error leaves the Lua handler, crosses the native OnEvent and arrives in the calling
    // chunk. Its text is searched, not compared whole, because Lua puts the position in front.
    EXPECT_NE(Fails("listener:OnEvent('x')").find("bad event x"), std::string::npos);
}

// The listener outlives a restart: events after the environment closed pass over its handlers and still
// reach the native ones combined after them.
TEST_F(AnimEventListenerLuaTest, HandlersOfAClosedEnvironmentArePassedOver) {
    auto* listener = engine::SceneObject::Create("plot")->AddComponent<AnimEventListener>();
    Run(R"(
        listener = Native.SceneObject.Find("plot"):GetComponent(Native.typeof(Native.AnimEventListener))
        listener.AnimEvent = function(text) end
        listener.AnimEventP2 = function(a, b) end
    )");
    std::vector<std::string> native;
    // Added after the script's function, so it runs only if the dead handler before it neither
    // throws nor stops the call.
    listener->AnimEvent.Add([&](const std::string& text) { native.push_back(text); });
    env.Dispose();
    EXPECT_NO_THROW(listener->OnEvent("loop"));
    // Here the closed environment's function is the sole handler, so the call has nobody left to
    // reach.
    EXPECT_NO_THROW(listener->OnEventP2("clip", "param"));
    EXPECT_EQ(native, (std::vector<std::string>{"loop"}));
}

TEST_F(AnimEventListenerLuaTest, ScriptsAddAListenerThatRelaysSkeletalEvents) {
    auto* object = engine::SceneObject::Create("figure");
    auto* skeleton = object->AddComponent<skeletal::SkeletonAnimation>();
    skeleton->SetSkeletonData(FigureData());
    Run(R"(
        local N = Native
        heard = {}
        local figure = N.SceneObject.Find("figure")
        local listener = figure:AddComponent(N.typeof(N.AnimEventListener))
        listener.AnimEvent = function(text) heard[#heard + 1] = text end
    )");
    // The listener subscribes to the skeleton when it starts, which needs a frame; zero seconds
    // keep the animation time unchanged.
    engine::World::RunFrame(0.0f);
    // Update(1) plays the whole of Wave inside the script call. Its keys "wave" and "done" come
    // first, then the listener adds AnimEnd for the finished track.
    Run(R"(
        local animation = Native.SceneObject.Find("figure"):GetComponent(Native.typeof(Native.SkeletonAnimation))
        animation.AnimationState:SetAnimation(0, "Wave", false)
        animation.AnimationState:Update(1)
        joined = table.concat(heard, " ")
    )");
    EXPECT_EQ(Global("joined").AsString(), "wave done AnimEnd");
}

} // namespace
