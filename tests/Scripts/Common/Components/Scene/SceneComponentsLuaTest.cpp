/*
 * Checks that Lua scripts can steer the scene and quality components through their bindings. The
 * fixture binds the types into one Lua environment; the test builds the objects in C++, runs a
 * script, and reads the effects back from the C++ side. Static functions are reached through the
 * Native table, while a component instance is handed over as a global.
 */
#include "Scripts/Common/Components/Scene/SceneComponentsLua.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/ValueTypes.h"
#include "Scripts/Common/Components/Render/ParticleQuality.h"
#include "Scripts/Common/Components/Render/RenderComponentsLua.h"
#include "Scripts/Common/Components/Scene/LoopScenes.h"
#include "Scripts/Common/Components/Scene/SwitchLight.h"
#include "tests/Platform/Engine/EngineFixture.h"

namespace {

using engine::SceneObject;

class SceneComponentsLuaTest : public EngineTest {
protected:
    // The engine's scene types are bound before the components that build on them.
    void SetUp() override {
        EngineTest::SetUp();
        lua::BindScene(environment);
        BindParticleQuality(environment);
        BindLoopScenes(environment);
        BindSwitchLight(environment);
    }
    void TearDown() override {
        ParticleQuality::SetLowestQuality(false);
        EngineTest::TearDown();
    }

    // A Lua error fails the test with its message. The ASSERT leaves only this helper, so the
    // caller's checks still run afterwards.
    void Run(const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    lua::Environment environment;
};

TEST_F(SceneComponentsLuaTest, ScriptsSwitchQualityLightsAndRoads) {
    SceneObject* effect = SceneObject::Create("effect");
    auto* quality = effect->AddComponent<ParticleQuality>();
    SceneObject* node = SceneObject::Create("node", effect);
    quality->QualityLevels.push_back({{engine::Ref<SceneObject>(node)}});

    SceneObject* scene = SceneObject::Create("lights");
    auto* light = scene->AddComponent<SwitchLight>();
    SceneObject* night = SceneObject::Create("night");
    light->NightLight = engine::Ref<SceneObject>(night);
    // Starts switched off, so that finding it active later proves the script's call arrived.
    night->SetActive(false);

    SceneObject* target = SceneObject::Create("target");
    SceneObject* road = SceneObject::Create("road");
    SceneObject::Create("segment", road);
    auto* loop = road->AddComponent<LoopScenes>();
    // Lets the road start without a target. It places nothing then, which leaves the placing to
    // the script's InitScenes call.
    engine::World::RunFrame(0.1f);
    ASSERT_TRUE(loop->PlacedSegments().empty()) << "no target yet";
    loop->Target = engine::Ref<engine::Transform>(&target->GetTransform());

    lua_State* L = environment.State();
    // Pushes the component as a Lua value; lua_setglobal pops it again and leaves the stack
    // balanced.
    lua::Value<LoopScenes*>::Push(L, loop);
    lua_setglobal(L, "road");
    Run(R"(
        Native.ParticleQuality.SetLowestQuality(true)
        Native.SwitchLight.RefreshLight(true)
        road:InitScenes()
    )");
    EXPECT_FALSE(node->IsActiveSelf());
    EXPECT_TRUE(night->IsActiveSelf());
    // The road has one child segment, so one is all that can be placed.
    EXPECT_EQ(loop->PlacedSegments().size(), 1u);
}

} // namespace
