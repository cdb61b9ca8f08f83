/*
 * Runs Lua scripts against the bound agent, queue, path and door classes and checks the outcome
 * from C++. A test builds its scene in C++, passes objects in as Lua globals with SetGlobal,
 * executes a chunk with Run and reads the chunk's globals back through the environment. Between
 * chunks, Frame advances the simulation so that callbacks stored by the script come due. The cases
 * include callbacks that destroy their own agent, malformed path tables and callbacks left over
 * after their environment is closed.
 */
#include "tests/Scripts/NavSpline/AgentFixture.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/SplineLua.h"
#include "Scripts/GPUSkinning/GPUSkinningLua.h"
#include "Scripts/NavSpline/NavAgentLua.h"
#include "Scripts/NavSpline/NavSplineLua.h"
#include "Scripts/NavSpline/NavSplinePath.h"
#include "Scripts/NavSpline/NavSplineQueue.h"
#include "Scripts/Sim/SimDoor.h"
#include "Scripts/Sim/SimLua.h"

#include <gtest/gtest.h>

namespace {

class NavAgentLuaTest : public AgentTest {
protected:
    // The environment is a member, so each test starts with a new Lua state and needs all the
    // bindings made again.
    void SetUp() override {
        AgentTest::SetUp();
        lua::BindScene(environment);
        spline::BindSpline(environment);
        BindGPUSkinningPlayer(environment);
        BindGPUSkinningPlayerComponent(environment);
        BindNavSplinePathInfo(environment);
        BindNavSplineStation(environment);
        BindNavSplineManager(environment);
        BindNavSplineAgent(environment);
        BindNavSplineQueue(environment);
        BindNavSplinePath(environment);
        BindSimDoor(environment);
    }

    // ASSERT_FALSE returns from this helper only, so after a failing script the test body still
    // goes on to its own checks.
    void Run(const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    // Push leaves the value on top of the Lua stack and lua_setglobal pops it, so the stack is
    // balanced again. T is deduced from the argument, so the static pointer type selects how the
    // object is pushed.
    template <class T> void SetGlobal(const char* name, T value) {
        lua::Value<T>::Push(environment.State(), value);
        lua_setglobal(environment.State(), name);
    }

    lua::Environment environment;
};

TEST_F(NavAgentLuaTest, ScriptsWalkAFigureToAPointAndHearItArrive) {
    Line("road", 3);
    engine::Transform* figure = Figure();
    SetGlobal("figure", figure);
    SetGlobal("skin", figure->GetSceneObject().GetComponent<GPUSkinningPlayerComponent>());
    // Asking twice for an agent of the same figure must give the same agent, even when the second
    // call passes nil for the skin. OnComplete destroys the very agent that is calling it. The
    // results are left as globals because locals would be gone when the chunk ends.
    Run(R"(
        local N = Native
        local manager = N.NavSplineManager.Instance()
        agent = manager:CreateAgent("town", figure, skin)
        same = manager:CreateAgent("town", figure, nil) == agent
        agent:SetLocation("road", "P0")
        agent:SetSpeed(10)
        started = agent:StartNavigate("road", "P2")
        arrived = 0
        agent.OnComplete = function()
            arrived = arrived + 1
            N.NavSplineManager.Instance():DestroyAgent(figure)
        end
        agent.SwitchRunSpeed = 20
        section = agent:GetCurPathSectionName()
        knot = agent:GetKnotIndexByName("road", "P1").Knot
        held = agent.OnComplete ~= nil
    )");
    lua::Table globals = environment.Global();
    EXPECT_TRUE(globals.Get("same").AsBool());
    EXPECT_TRUE(globals.Get("started").AsBool());
    EXPECT_TRUE(globals.Get("held").AsBool());
    EXPECT_EQ(globals.Get("section").AsString(), "road");
    EXPECT_EQ(globals.Get("knot").AsInteger(), 1);
    // These frames add up to 3 s, while the 20 units to P2 take 2 s at speed 10. The spare second
    // would reveal a second arrival.
    for (int i = 0; i < 12; ++i)
        Frame(0.25f);
    EXPECT_EQ(globals.Get("arrived").AsInteger(), 1);
    EXPECT_NEAR(figure->GetPosition().x, 20.0f, 1e-4f);
    EXPECT_EQ(Manager().GetAgents().Count(), 0u);
    // The Lua global still holds its handle after the agent is destroyed, so reading a property
    // must raise a Lua error, which DoString returns.
    auto error = environment.DoString("return agent.IsMoving", "=test");
    ASSERT_TRUE(error) << "the destroyed agent's handle is dead";

    // Stepped by the script itself, outside the tick, the agent ends at once from its callback.
    Run(R"(
        local manager = Native.NavSplineManager.Instance()
        local again = manager:CreateAgent("town", figure, nil)
        again:SetLocation("road", "P1")
        again:StartNavigate("road", "P2")
        again:SetSpeed(10)
        again.OnComplete = function() manager:DestroyAgent(figure) end
        again:Update(5)
        gone = not pcall(function() return again.IsMoving end)
    )");
    // The step of 5 s at speed 10 covers far more than the 10 units from P1 to P2, so the single
    // Update call reaches the end and runs the callback. The pcall turns the dead handle's error
    // into false, which the script negates.
    EXPECT_TRUE(globals.Get("gone").AsBool());
    EXPECT_EQ(Manager().GetAgents().Count(), 0u);
}

TEST_F(NavAgentLuaTest, ScriptsMoveAFigureAlongAFixedPath) {
    // NavSplinePath works on a plain SplineContainer, so no station is registered here.
    auto* roads = engine::SceneObject::Create("Roads");
    *roads->AddComponent<spline::SplineContainer>()->AddSpline() =
        spline::Spline({spline::BezierKnot{{0, 0, 0}}, spline::BezierKnot{{10, 0, 0}}}, false);
    engine::Transform* figure = Figure();
    SetGlobal("container", roads->GetComponent<spline::SplineContainer>());
    SetGlobal("mover", figure->GetSceneObject().AddComponent<NavSplinePath>());
    // The two bad calls are wrapped in pcall so that their errors become results and the chunk
    // itself succeeds. Both come after a valid StartNavigate, and the walk it began must still
    // finish.
    Run(R"(
        mover:Init(container, nil, 10, 5)
        mover.OnComplete = function() done = true end
        mover:StartNavigate({0, 0, 2})
        moving = mover.IsMoving
        bad = not pcall(function() mover:StartNavigate({0, "x", 2}) end)
        -- Keys at the powers of two, all in the hash part: the length operator reports 2^40.
        local keys = {}
        for i = 0, 40 do keys[#keys + 1] = "[" .. (1 << i) .. "] = 0" end
        local sparse = load("return {" .. table.concat(keys, ", ") .. "}")()
        sparseOk, sparseMessage = pcall(function() mover:StartNavigate(sparse) end)
    )");
    for (int i = 0; i < 12; ++i)
        Frame(0.1f);
    lua::Table globals = environment.Global();
    EXPECT_TRUE(globals.Get("moving").AsBool());
    EXPECT_TRUE(globals.Get("done").AsBool());
    EXPECT_TRUE(globals.Get("bad").AsBool()) << "a path of other values is refused";
    EXPECT_FALSE(globals.Get("sparseOk").AsBool());
    // Entries 1 and 2 exist but 3 is nil, so reading in order stops at the third with a type
    // error. Reserving room for 2^40 entries first would fail in another way.
    EXPECT_NE(globals.Get("sparseMessage").AsString().find("integer expected"), std::string::npos)
        << "read as far as it holds numbers, nothing reserved for the reported length: "
        << globals.Get("sparseMessage").AsString();
    EXPECT_NEAR(figure->GetPosition().x, 10.0f, 1e-3f);
}

TEST_F(NavAgentLuaTest, CallbacksOfAClosedEnvironmentFailAsLoggedErrors) {
    Line("road", 2);
    engine::Transform* walker = Figure("Walker");
    SetGlobal("walker", walker);
    auto* object = engine::SceneObject::Create("Queue");
    // The object stays inactive until its spline and queue are both in place, so the queue first
    // becomes active with a line to stand on.
    object->SetActive(false);
    *object->AddComponent<spline::SplineContainer>()->AddSpline() =
        spline::Spline({spline::BezierKnot{{0, 0, 0}}, spline::BezierKnot{{4, 0, 0}}}, false);
    SetGlobal("queue", object->AddComponent<NavSplineQueue>());
    object->SetActive(true);
    SetGlobal("waiter", Figure("Waiter"));
    engine::Transform* mover = Figure("Mover");
    SetGlobal("container", object->GetComponent<spline::SplineContainer>());
    SetGlobal("mover", mover->GetSceneObject().AddComponent<NavSplinePath>());
    // Leaves four Lua callbacks pending in C++ objects: one on the agent, one for the head of the
    // queue, one for the queued person and one on the path.
    Run(R"(
        local agent = Native.NavSplineManager.Instance():CreateAgent("town", walker, nil)
        agent:SetLocation("road", "P0")
        agent:SetSpeed(10)
        agent:StartNavigate("road", "P1")
        agent.OnComplete = function() end
        queue.OnHeadReady = function() end
        queue:Enqueue(waiter, nil, function() end, -1, 5)
        mover:Init(container, nil, 4, 5)
        mover.OnComplete = function() end
        mover:StartNavigate({0, 0, 2})
    )");
    // Closed before the first frame, so the callbacks come due when their Lua state is already
    // gone.
    environment.Dispose();
    for (int i = 0; i < 20; ++i)
        Frame(0.1f);
    NavSplineQueue* line = object->GetComponent<NavSplineQueue>();
    EXPECT_TRUE(line->Dequeue());
    // Walker and mover still reach their ends, so a callback that cannot run does not stop the
    // movement it reports on.
    EXPECT_NEAR(walker->GetPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(mover->GetPosition().x, 4.0f, 1e-3f);
    // Each kind of callback has to name its role in the error, so a log line can be traced to its
    // source.
    for (const char* role :
         {"agent OnComplete", "queue OnHeadReady", "queue person OnComplete", "path OnComplete"})
        EXPECT_TRUE(log.Contains(engine::LogType::Error, role)) << role;
}

TEST_F(NavAgentLuaTest, ScriptsQueueFiguresAndForceTheDoors) {
    auto* object = engine::SceneObject::Create("Queue");
    object->SetActive(false);
    *object->AddComponent<spline::SplineContainer>()->AddSpline() =
        spline::Spline({spline::BezierKnot{{0, 0, 0}}, spline::BezierKnot{{4, 0, 0}}}, false);
    SetGlobal("queue", object->AddComponent<NavSplineQueue>());
    object->SetActive(true);
    SetGlobal("figure", Figure());
    auto* doorObject = engine::SceneObject::Create("Door");
    doorObject->AddComponent<physics::BoxCollider>();
    SetGlobal("door", doorObject->AddComponent<SimDoor>());
    // The count is read before any frame runs, so a person counts as queued from the Enqueue call
    // on. The door is read in the same way, which requires ForceOpenAllDoors to act at once.
    // GetGridIndex returns its column and row as two Lua values.
    Run(R"(
        local N = Native
        ready = 0
        queue.OnHeadReady = function() ready = ready + 1 end
        queue.WalkAnimName = "stroll"
        queue:Enqueue(figure, nil, function() left = true end, -1, 5)
        count = queue.Count
        N.SimDoorManager.Instance():ForceOpenAllDoors(true)
        open = door.IsOpen
        column, row = N.SimDoorManager.Instance():GetGridIndex(N.Vector3(0, 0, 0))
    )");
    // Three seconds of frames give the figure time to reach the head. OnHeadReady must be counted
    // once, not again in each frame the figure stands there.
    for (int i = 0; i < 30; ++i)
        Frame(0.1f);
    // A second chunk is needed because the frames are driven from C++ in between. It finds the
    // queue because that is a global.
    Run("dequeued = queue:Dequeue()");
    lua::Table globals = environment.Global();
    EXPECT_EQ(globals.Get("count").AsInteger(), 1);
    EXPECT_EQ(globals.Get("ready").AsInteger(), 1);
    EXPECT_TRUE(globals.Get("dequeued").AsBool());
    EXPECT_TRUE(globals.Get("left").AsBool());
    EXPECT_TRUE(globals.Get("open").AsBool());
    EXPECT_EQ(globals.Get("column").AsInteger(), 4);
    EXPECT_EQ(globals.Get("row").AsInteger(), 5);
}

TEST_F(NavAgentLuaTest, ScriptsPlaceADoorManagerThatInstanceFinds) {
    // The manager is placed before this script first calls Instance. Equal handles show that
    // Instance returned the placed component and did not make another.
    Run(R"(
        local N = Native
        local placed = N.SceneObject.Create("Doors"):AddComponent(N.typeof(N.SimDoorManager))
        found = placed == N.SimDoorManager.Instance()
    )");
    EXPECT_TRUE(environment.Global().Get("found").AsBool());
}

} // namespace
