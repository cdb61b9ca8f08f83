/*
 * Checks that Lua scripts can create, find, move, extend and destroy scene objects, and that the
 * engine sees the same changes. Scripts store their findings in globals, and the C++ side compares
 * these with the state of the engine. World::RunFrame moves time on between the steps, because
 * callbacks and destruction take effect while a frame runs and not at the call.
 */
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Sound/SoundLua.h"
#include "Scripts/LuaHost/Support/RoutineRunner.h"
#include "Scripts/LuaHost/Support/SupportLua.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

#include <glm/vec3.hpp>

#include <string>

namespace {

class SceneLuaTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        // The scene classes alone are not enough here: the scripts also use RoutineRunner and
        // PlaySoundParam, which have bind functions of their own.
        lua::BindScene(env);
        BindRoutineRunner(env);
        BindPlaySoundParam(env);
    }
};

TEST_F(SceneLuaTest, ScriptsCreateFindAndPlaceObjectsWithOneHandleEach) {
    // Reaching an object by a second route must give a value equal to the first, so scripts can
    // compare handles with ==. The child's world y is 2 + 1 = 3, and switching the parent off
    // hides the child from Find as well.
    Run(R"(
        local N = Native
        parent = N.SceneObject.Create("parent")
        child = N.SceneObject.Create("child")
        child.transform.parent = parent.transform
        parent.transform.position = N.Vector3(1, 2, 3)
        child.transform.localPosition = N.Vector3(0, 1, 0)
        child.transform.localScale = N.Vector3(2, 2, 2)
        child.name = "renamed"
        sameFound = N.SceneObject.Find("renamed") == child
        sameTransform = child.transform == child.transform and child.transform.sceneObject == child
        sameParent = child.transform.parent == parent.transform
        worldY = child.transform.position.y
        parent.active = false
        missing = N.SceneObject.Find("renamed") == nil
    )");
    EXPECT_TRUE(Global("sameFound").AsBool());
    EXPECT_TRUE(Global("sameTransform").AsBool());
    EXPECT_TRUE(Global("sameParent").AsBool());
    EXPECT_DOUBLE_EQ(Global("worldY").AsNumber(), 3.0);
    EXPECT_TRUE(Global("missing").AsBool());

    // The child was moved under the parent, so the parent is the first root and the child is its
    // child 0. The pointer stays in use after the child is detached below.
    auto* child = engine::World::GetRootObjects().front()->GetTransform().GetChild(0);
    EXPECT_EQ(child->GetSceneObject().GetName(), "renamed");
    EXPECT_EQ(child->GetLocalScale(), glm::vec3(2.0f));
    EXPECT_FALSE(child->GetSceneObject().IsActiveInHierarchy());

    // Detaching keeps the world position: (1, 2, 3) + (0, 1, 0) stays (1, 3, 3) and does not fall
    // back to the local (0, 1, 0).
    Run("child.transform.parent = nil");
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(child->GetPosition(), glm::vec3(1.0f, 3.0f, 3.0f));
}

TEST_F(SceneLuaTest, ScriptsAddARoutineRunnerAndUseIt) {
    Run(R"(
        local N = Native
        holder = N.SceneObject.Create("runner holder")
        runner = holder:AddComponent(N.typeof(N.RoutineRunner))
        sameRunner = holder:GetComponent(N.typeof(N.RoutineRunner)) == runner
        sameAsComponent = holder:GetComponent(N.typeof(N.Component)) == holder.transform
        ownerIsHolder = runner.sceneObject == holder and runner.transform == holder.transform
        calls = 0
        runner:YieldAndCallback(nil, function() calls = calls + 1 end)
    )");
    EXPECT_TRUE(Global("sameRunner").AsBool());
    // A lookup by the base type gives the first match, and the transform comes before the added
    // runner.
    EXPECT_TRUE(Global("sameAsComponent").AsBool());
    EXPECT_TRUE(Global("ownerIsHolder").AsBool());
    auto* holder = engine::SceneObject::Find("runner holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<RoutineRunner>(), nullptr);

    engine::World::RunFrame(0.1f);
    // The second frame shows that the callback runs once and is not repeated.
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Global("calls").AsInteger(), 1);
}

TEST_F(SceneLuaTest, AddComponentRefusesTypesScriptsMayNotAdd) {
    Run("holder = Native.SceneObject.Create('holder')");
    // The last entry is the class table itself, not the type value that typeof gives for it, and
    // is refused like the rest.
    for (const char* type : {"Native.typeof(Native.Transform)", "Native.typeof(Native.Component)",
                             "Native.Types.String", "nil", "Native.RoutineRunner"}) {
        Fails(std::string("holder:AddComponent(") + type + ")");
    }
    // The transform is still the one component, so a refused call has added nothing.
    EXPECT_EQ(engine::SceneObject::Find("holder")->GetComponentCount(), 1u);
    Fails("holder:GetComponent(Native.Types.String)");
}

TEST_F(SceneLuaTest, ADestroyedObjectLeavesDeadHandles) {
    Run(R"(
        local N = Native
        doomed = N.SceneObject.Create("doomed")
        runner = doomed:AddComponent(N.typeof(N.RoutineRunner))
        transform = doomed.transform
        param = N.PlaySoundParam()
        param.followTrans = transform
        followed = param.followTrans == transform
        N.EngineObject.Destroy(doomed)
        -- Destroy waits for the frame's end; searches skip the object at once.
        usableUntilFrameEnd = doomed.name == "doomed" and N.SceneObject.Find("doomed") == nil
    )");
    EXPECT_TRUE(Global("followed").AsBool());
    EXPECT_TRUE(Global("usableUntilFrameEnd").AsBool());
    // Carries out the pending destruction; until this frame has run, the handles still work.
    engine::World::RunFrame(0.1f);

    for (const char* use : {"return doomed.name", "doomed.active = true", "return runner.enabled",
                            "return transform.position", "Native.EngineObject.Destroy(doomed)",
                            "return doomed:GetComponent(Native.typeof(Native.RoutineRunner))"}) {
        // Fails returns the error text, which has to tell the script writer that the object is
        // gone. A second Destroy is an error too.
        EXPECT_NE(Fails(use).find("destroyed"), std::string::npos) << use;
    }
    // Two uses stay legal after the object's death: a field that held its transform reads as nil,
    // and tostring gives a text instead of raising.
    Run(R"(
        followGone = param.followTrans == nil
        text = tostring(doomed)
    )");
    EXPECT_TRUE(Global("followGone").AsBool());
    EXPECT_NE(Global("text").AsString().find("destroyed"), std::string::npos);
}

TEST_F(SceneLuaTest, TimeFollowsTheFrames) {
    // 0.25 and the sum 0.5 are exact in binary floating point, so the times below can be compared
    // without a tolerance.
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    Run(R"(
        dt = Native.Time.deltaTime
        t = Native.Time.time
        frames = Native.Time.frameCount
    )");
    EXPECT_DOUBLE_EQ(Global("dt").AsNumber(), 0.25);
    EXPECT_DOUBLE_EQ(Global("t").AsNumber(), 0.5);
    EXPECT_EQ(Global("frames").AsInteger(), 2);
}

} // namespace
