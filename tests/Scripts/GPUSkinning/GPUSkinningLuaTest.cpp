/*
 * Drives the player and its component from Lua scripts and compares what the scripts saw with the
 * native state. The fixture binds the scene, the player and the component into one environment; a
 * test pushes native objects as Lua globals, runs a chunk, and reads results back through the
 * global table. Globals are the only link between chunks, since a chunk's locals end with it. Time
 * is advanced from C++, so listeners set by a script are called from inside native steps.
 */
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Scripts/GPUSkinning/GPUSkinningLua.h"

#include <gtest/gtest.h>

namespace {

class GPUSkinningLuaTest : public SkinningTest {
protected:
    void SetUp() override {
        SkinningTest::SetUp();
        SkinningAsset::AddClip(*anim, "idle", 1.0f, 8, GPUSkinningWrapMode::Loop);
        SkinningAsset::AddClip(*anim, "attack", 0.5f, 8, GPUSkinningWrapMode::Once);
        lua::BindScene(environment);
        BindGPUSkinningPlayer(environment);
        BindGPUSkinningPlayerComponent(environment);
    }

    // Runs a chunk that must succeed. A failed ASSERT leaves only this helper, so the calling test
    // still goes on to its own checks.
    void Run(const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    lua::Environment environment;
};

TEST_F(GPUSkinningLuaTest, ScriptsPlayClipsAndHearTheirEnd) {
    auto* component = Model(anim);
    int nativeEnds = 0;
    // Added before the script sets its listener, so a script assignment that replaced the native
    // listeners would leave the count at 0.
    component->GetPlayer()->onAnimEnd.Add([&](const std::string&) { ++nativeEnds; });
    lua_State* L = environment.State();
    lua::Value<GPUSkinningPlayerComponent*>::Push(L, component);
    lua_setglobal(L, "model");
    Run(R"(
        local player = model.Player
        ended = {}
        player.onAnimEnd = function(name) ended[#ended + 1] = name end
        player:CrossFade("attack", 0.1)
        model.speed = 2
        length = player:GetClip("attack").length
        missing = player:GetClip("run") == nil
        total = player.TotalTime
        name = player.PlayingClipName
    )");
    EXPECT_EQ(component->speed, 2.0f);
    component->GetPlayer()->AdvanceTime(0.5f);
    // The first step already covers attack's 0.5 s; this one would expose a second end event.
    component->GetPlayer()->AdvanceTime(0.5f);
    // The earlier player was local to its chunk and has to be fetched again. Assigning nil takes
    // the script's listener off.
    Run("count = #ended first = ended[1] player = model.Player player.onAnimEnd = nil");
    EXPECT_EQ(environment.Global().Get("count").AsInteger(), 1);
    EXPECT_EQ(environment.Global().Get("first").AsString(), "attack");
    // 0.5 is exact as a float and as a Lua number, so plain equality holds.
    EXPECT_EQ(environment.Global().Get("length").AsNumber(), 0.5);
    EXPECT_TRUE(environment.Global().Get("missing").AsBool());
    EXPECT_EQ(environment.Global().Get("total").AsNumber(), 0.5);
    EXPECT_EQ(environment.Global().Get("name").AsString(), "attack");
    EXPECT_EQ(nativeEnds, 1) << "the script's listener sits beside the native ones";
}

TEST_F(GPUSkinningLuaTest, ScriptsAddTheComponentAndGiveItItsAsset) {
    engine::SceneObject* object = engine::SceneObject::Create("Scripted");
    lua_State* L = environment.State();
    lua::Value<engine::SceneObject*>::Push(L, object);
    lua_setglobal(L, "object");
    lua::Value<std::shared_ptr<GPUSkinningAnimation>>::Push(L, anim);
    lua_setglobal(L, "anim");
    Run(R"(
        local component = object:AddComponent(Native.typeof(Native.GPUSkinningPlayerComponent))
        component:Init(anim)
        playing = component.Player.PlayingClipName
    )");
    // No frame has run, so Init alone must have made the player and started the first clip.
    EXPECT_EQ(environment.Global().Get("playing").AsString(), "idle");
    EXPECT_NE(object->GetComponent<GPUSkinningPlayerComponent>(), nullptr);
}

TEST_F(GPUSkinningLuaTest, AFailingListenerIsLoggedAndThePlayerGoesOn) {
    auto* component = Model(anim);
    lua_State* L = environment.State();
    lua::Value<GPUSkinningPlayer*>::Push(L, component->GetPlayer());
    lua_setglobal(L, "player");
    // Assigning the listener does not call it, so this chunk succeeds; the error is raised later,
    // inside the native Play.
    Run(R"(player.onAnimStart = function(name) error("no " .. name) end)");
    component->GetPlayer()->Play("attack");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no attack"));
    EXPECT_EQ(component->GetPlayer()->GetPlayingClipName(), "attack");
    engine::Object::DestroyImmediate(&component->GetSceneObject());
    // The Lua global outlives the native player, and reading a property through it must give a
    // script error instead of reaching the destroyed object.
    auto error = environment.DoString("return player.IsPlaying", "=test");
    EXPECT_TRUE(error) << "a destroyed player is a dead handle";
}

} // namespace
