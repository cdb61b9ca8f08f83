/*
 * Walks agents along fixture-built roads and checks their position, facing, animation, doors and
 * lifetime. The usual order is SetLocation to place the agent at a named point, StartNavigate to
 * plan the sections to a goal, then a speed or total time, and then steps. Update steps one agent
 * directly, while Frame runs the whole tick, including callbacks and removals. The manager's
 * agents and the list in SimDoorManager must agree on who is left, so the lifetime tests look at
 * both. Line builds a road whose points P0, P1 and so on lie 10 apart along x.
 */
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/Sim/SimDoorManager.h"
#include "tests/Scripts/NavSpline/AgentFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AgentTest, ANewGoalWhileWalkingKeepsThePoseAndTakesTheRightBranch) {
    // Walking P0 -> P4 at speed 10, the figure stands at x = 15 between P1 and P2 when the goal
    // changes; after one more 0.1 s step it stands 1 further in the new direction.
    struct Case {
        const char* goal;
        float nextX;
        float endX;
    };
    const Case cases[] = {
        {"P4", 16.0f, 40.0f}, // the goal it already heads for: the same route
        {"P1", 14.0f, 10.0f}, // back to the knot just passed
        {"P3", 16.0f, 30.0f}, // on through the knot ahead
        {"P0", 14.0f, 0.0f},  // the other way: turns on the spot
    };
    for (const Case& c : cases) {
        // Each goal starts from an empty world, so no road, agent or progress carries over from
        // the case before.
        engine::World::Reset();
        Line("road", 5);
        NavSplineAgent& agent = Agent();
        agent.SetLocation("road", std::string("P0"));
        ASSERT_TRUE(agent.StartNavigate("road", std::string("P4")));
        agent.SetSpeed(10.0f);
        agent.Update(1.5f);
        ASSERT_NEAR(At(agent).x, 15.0f, 1e-4f);
        ASSERT_TRUE(agent.StartNavigate("road", std::string(c.goal))) << c.goal;
        // A step of 0 s places the figure on the new route without any travel, so a jump caused by
        // the replanning would show here.
        agent.Update(0.0f);
        EXPECT_NEAR(At(agent).x, 15.0f, 1e-4f) << c.goal << ": no jump";
        agent.Update(0.1f);
        EXPECT_NEAR(At(agent).x, c.nextX, 1e-4f) << c.goal;
        // The expected facing follows from the case: a next x above 15 means +x, otherwise the
        // figure has turned to -x.
        EXPECT_NEAR(agent.GetTransform()->GetForward().x, c.nextX > 15.0f ? 1.0f : -1.0f, 1e-4f) << c.goal;
        int completions = 0;
        // Set only after the goal has changed, so the count covers the new route alone.
        agent.OnComplete = [&] { ++completions; };
        // The longest remaining way is 25 units, or 2.5 s at speed 10. The limit of 100 steps only
        // keeps a walk that never ends from hanging the test.
        for (int i = 0; i < 100 && agent.IsNavigating(); ++i)
            agent.Update(0.1f);
        EXPECT_EQ(completions, 1) << c.goal;
        EXPECT_NEAR(At(agent).x, c.endX, 1e-4f) << c.goal;
    }
}

TEST_F(AgentTest, ADelayWaitsAndTheFrameThatEndsItMovesByWhatIsLeft) {
    Line("road", 3);
    NavSplineAgent& agent = Agent();
    agent.SetLocation("road", std::string("P0"));
    ASSERT_TRUE(agent.StartNavigate("road", std::string("P2")));
    agent.SetSpeed(10.0f);
    agent.SetDelay(0.3f);
    // Uses up 0.2 s of the 0.3 s delay, so nothing moves yet.
    agent.Update(0.2f);
    EXPECT_FLOAT_EQ(At(agent).x, 0.0f);
    EXPECT_FALSE(agent.IsMoving());
    // The first 0.1 s of this step ends the delay, and the other 0.1 s at speed 10 moves the
    // figure by 1.
    agent.Update(0.2f);
    EXPECT_NEAR(At(agent).x, 1.0f, 1e-4f) << "0.1 s worth of travel";
    EXPECT_TRUE(agent.IsMoving());
    agent.SetDelay(5.0f);
    EXPECT_FLOAT_EQ(agent.GetDelay(), 0.0f) << "refused once the route has begun";
}

TEST_F(AgentTest, TheUpdateTypeSetsTheSpeedAndTheWalkOrRunChoice) {
    Station("quarter", {Road{{{0, 0, 0}, {25, 0, 0}}}}, {{"A", {0, 0}}, {"B", {0, 1}}});
    NavSplineAgent& agent = Agent();
    agent.SetLocation("quarter", std::string("A"));
    ASSERT_TRUE(agent.StartNavigate("quarter", std::string("B")));
    // 25 units in 10 s make a speed of 2.5, which is below the running limit.
    agent.SetTotalTime(10.0f);
    EXPECT_FLOAT_EQ(agent.GetSpeed(), 2.5f);
    agent.Update(0.1f);
    EXPECT_EQ(agent.GetAnimator().GetCurrentKey(), AnimId::Walk);
    // Setting a speed switches the update type away from total time without starting the route
    // again.
    agent.SetSpeed(6.0f);
    EXPECT_EQ(agent.GetUpdateType(), UpdateType::Speed);
    agent.Update(0.1f);
    EXPECT_EQ(agent.GetAnimator().GetCurrentKey(), AnimId::Run);
    // The first step covers 0.1 s at 2.5 and the second 0.1 s at 6.
    EXPECT_NEAR(At(agent).x, 0.25f + 0.6f, 1e-4f) << "the progress was kept";
    // A refused total time must change neither the update type nor the speed of 6 already in use.
    agent.SetTotalTime(0.0f);
    EXPECT_EQ(agent.GetUpdateType(), UpdateType::Speed) << "a total time of 0 is refused";
    EXPECT_FLOAT_EQ(agent.GetSpeed(), 6.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "total time"));
}

TEST_F(AgentTest, APauseShowsIdleAndTheWalkGoesOnWithTheNextStepAfterIt) {
    Line("road", 3);
    NavSplineAgent& agent = Agent();
    agent.SetLocation("road", std::string("P0"));
    ASSERT_TRUE(agent.StartNavigate("road", std::string("P2")));
    agent.SetSpeed(2.0f);
    agent.Update(1.0f);
    ASSERT_TRUE(agent.IsMoving());
    // The pause takes effect on the animation at once, without waiting for a step.
    agent.SetPause(true);
    EXPECT_FALSE(agent.IsMoving());
    agent.Update(1.0f);
    EXPECT_NEAR(At(agent).x, 2.0f, 1e-4f);
    agent.SetPause(false);
    EXPECT_FALSE(agent.IsMoving()) << "idle until the next step";
    agent.Update(1.0f);
    EXPECT_NEAR(At(agent).x, 4.0f, 1e-4f);
    EXPECT_TRUE(agent.IsMoving());
    agent.StopNavigate();
    EXPECT_FALSE(agent.IsMoving());
    agent.Update(1.0f);
    EXPECT_NEAR(At(agent).x, 4.0f, 1e-4f) << "stopped where it was";
    // The figure stands at x = 4, but planning starts from P2, the end of the stopped route. Start
    // and goal are then the same knot and there is nothing to walk.
    EXPECT_FALSE(agent.StartNavigate("road", std::string("P2")))
        << "the stopped route's last knot is the start";
    ASSERT_TRUE(agent.StartNavigate("road", std::string("P0")));
    // From P2 at x = 20, one second at speed 2 towards P0 gives 18, so the figure leaves x = 4 in
    // this step.
    agent.Update(1.0f);
    EXPECT_NEAR(At(agent).x, 18.0f, 1e-4f) << "a stopped figure plans from its route's last knot";
}

TEST_F(AgentTest, AKeepDistanceAtLeastTheLastSectionNeverCompletes) {
    Line("road", 3);
    NavSplineAgent& agent = Agent();
    agent.SetLocation("road", std::string("P0"));
    ASSERT_TRUE(agent.StartNavigate("road", std::string("P1")));
    agent.SetSpeed(5.0f);
    // The section from P0 to P1 is 10 long, so a distance of 10 to keep from its end leaves no way
    // to travel.
    agent.SetKeepDist(10.0f);
    // Turned away from the road's direction so that a kept rotation can be told from one aligned
    // with the road.
    agent.GetTransform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::vec3 facing = agent.GetTransform()->GetForward();
    bool completed = false;
    agent.OnComplete = [&] { completed = true; };
    for (int i = 0; i < 50; ++i)
        agent.Update(0.1f);
    EXPECT_FALSE(completed);
    // Held back is not the same as finished: the route stays active while the figure shows idle.
    EXPECT_TRUE(agent.IsNavigating());
    EXPECT_FLOAT_EQ(At(agent).x, 0.0f) << "held at the section's start";
    EXPECT_NEAR(glm::distance(agent.GetTransform()->GetForward(), facing), 0.0f, 1e-5f)
        << "the tangent at a knot without tangents is zero: the figure keeps its rotation";
    EXPECT_EQ(agent.GetAnimator().GetCurrentKey(), AnimId::Idle);

    // This route ends at x = 20, so keeping 4 away holds the figure at 16. The 5 s of steps at
    // speed 5 would be enough for 25 units.
    ASSERT_TRUE(agent.StartNavigate("road", std::string("P2")));
    agent.SetKeepDist(4.0f);
    for (int i = 0; i < 50; ++i)
        agent.Update(0.1f);
    EXPECT_NEAR(At(agent).x, 16.0f, 1e-4f);
    EXPECT_FALSE(completed);
}

TEST_F(AgentTest, DestroyingAnAgentFromItsCallbackWaitsForTheEndOfTheTick) {
    Line("road", 2);
    NavSplineAgent& first = Agent(Figure("First"));
    NavSplineAgent& second = Agent(Figure("Second"));
    EXPECT_EQ(&Agent(first.GetTransform()), &first) << "one agent per figure";
    for (NavSplineAgent* agent : {&first, &second}) {
        agent->SetLocation("road", std::string("P0"));
        ASSERT_TRUE(agent->StartNavigate("road", std::string("P1")));
        agent->SetSpeed(10.0f);
    }
    // At 100 the first agent covers its 10 units within the frame of 0.25 s and completes, while
    // the second gets only 2.5 units far.
    first.SetSpeed(100.0f);
    engine::Transform* firstFigure = first.GetTransform();
    engine::Transform* secondFigure = second.GetTransform();
    // A Ref turns false when its object is destroyed, so it can be tested after the raw references
    // are no longer valid.
    engine::Ref<NavSplineAgent> firstRef(&first), secondRef(&second);
    int completions = 0;
    engine::Transform* created = Figure("Created");
    // Runs in the middle of the tick and destroys its own agent and one that is still to be
    // advanced, then adds a third. Removal has to wait, or the tick would go on with agents that
    // are gone.
    first.OnComplete = [&] {
        ++completions;
        Manager().DestroyAgent(firstFigure);
        Manager().DestroyAgent(secondFigure);
        Agent(created);
        EXPECT_TRUE(secondRef) << "still there during the tick";
    };
    Frame(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_NEAR(secondFigure->GetPosition().x, 2.5f, 1e-4f) << "the second was advanced in that frame";
    ASSERT_EQ(Manager().GetAgents().Count(), 1u);
    EXPECT_NE(Manager().GetAgents().GetAgent(created), nullptr) << "created from the callback";
    // The door manager keeps its own list, which must have lost both destroyed agents and gained
    // the created one.
    EXPECT_EQ(SimDoorManager::Instance()->GetAgents().size(), 1u);
    // One more frame shows that the destroyed agent does not report its arrival again.
    Frame(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AgentTest, AnAgentMadeAgainFromACallbackAfterItsDestroyIsANewOneThatOutlivesTheTick) {
    Line("road", 2);
    engine::Transform* firstFigure = Figure("First");
    engine::Transform* secondFigure = Figure("Second");
    NavSplineAgent& first = Agent(firstFigure);
    NavSplineAgent& second = Agent(secondFigure);
    for (NavSplineAgent* agent : {&first, &second}) {
        agent->SetLocation("road", std::string("P0"));
        ASSERT_TRUE(agent->StartNavigate("road", std::string("P1")));
        agent->SetSpeed(10.0f);
    }
    first.SetSpeed(100.0f);
    engine::Ref<NavSplineAgent> oldSecond(&second);
    NavSplineAgent* newFirst = nullptr;
    NavSplineAgent* newSecond = nullptr;
    first.OnComplete = [&] {
        // The second, not yet advanced in this tick, and the first itself.
        Manager().DestroyAgent(secondFigure);
        // For a figure with a live agent CreateAgent returns that agent, but here the old one is
        // already marked for removal. A new agent must be made, and the removal at the end of the
        // tick must not take it along.
        newSecond = Manager().CreateAgent("harbour", secondFigure, nullptr);
        // Puts the figure at x = 10. If the old agent were still advanced in this tick, 0.25 s at
        // speed 10 would leave the figure at 2.5 instead.
        newSecond->SetLocation("road", std::string("P1"));
        Manager().DestroyAgent(firstFigure);
        newFirst = Manager().CreateAgent("harbour", firstFigure, nullptr);
    };
    Frame(0.25f);
    engine::Ref<NavSplineAgent> firstRef(newFirst), secondRef(newSecond);
    ASSERT_TRUE(firstRef);
    ASSERT_TRUE(secondRef);
    EXPECT_FALSE(oldSecond) << "the old agent is gone";
    EXPECT_EQ(newSecond->GetMapName(), "harbour");
    EXPECT_EQ(Manager().GetAgents().GetAgent(firstFigure), newFirst);
    EXPECT_EQ(Manager().GetAgents().GetAgent(secondFigure), newSecond);
    EXPECT_NEAR(secondFigure->GetPosition().x, 10.0f, 1e-4f) << "the old agent no longer moves it";
    const auto& entries = SimDoorManager::Instance()->GetAgents();
    ASSERT_EQ(entries.size(), 2u);
    // The entries follow the order of creation, and the callback made the second figure's agent
    // before the first's.
    EXPECT_EQ(entries.front().Agent.Get(), newSecond);
    EXPECT_EQ(entries.back().Agent.Get(), newFirst);
}

TEST_F(AgentTest, RemovalsInAnyOrderKeepTheOthersFoundAndWalkedInCreationOrder) {
    Line("road", 2);
    std::vector<engine::Transform*> figures;
    for (int i = 0; i < 12; ++i)
        figures.push_back(Figure("F" + std::to_string(i)));
    std::vector<engine::Transform*> kept;
    for (int i = 0; i < 12; ++i) {
        Agent(figures[i]);
        // Removed from the back, the front and the middle while others are still being added.
        if (i == 3 || i == 4)
            Manager().DestroyAgent(figures[0]);
        if (i == 7)
            Manager().DestroyAgent(figures[6]);
    }
    // Figure 0 lost its agent inside the loop, so destroying it again must do nothing. With 6 also
    // gone since the loop, the figures 2, 3, 4, 7 and 8 remain.
    for (int i : {11, 10, 9, 5, 1, 0})
        Manager().DestroyAgent(figures[i]);
    for (int i : {2, 3, 4, 7, 8})
        kept.push_back(figures[i]);
    // Created after all removals, so it has to come last in the order, not in a place that was
    // freed earlier.
    kept.push_back(Figure("Late"));
    Agent(kept.back());
    ASSERT_EQ(Manager().GetAgents().Count(), kept.size());
    std::vector<std::string> walked;
    const auto& entries = SimDoorManager::Instance()->GetAgents();
    ASSERT_EQ(entries.size(), kept.size());
    // Stepped in line with the kept figures, which checks the order of the door manager's list and
    // not just its contents.
    auto entry = entries.begin();
    for (engine::Transform* figure : kept) {
        NavSplineAgent* agent = Manager().GetAgents().GetAgent(figure);
        ASSERT_NE(agent, nullptr) << figure->GetSceneObject().GetName();
        EXPECT_EQ(agent->GetTransform(), figure);
        EXPECT_EQ((entry++)->Agent.Get(), agent) << figure->GetSceneObject().GetName();
        agent->SetLocation("road", std::string("P0"));
        agent->StartNavigate("road", std::string("P1"));
        // 100 units per second for 0.2 s exceeds the 10 units of the route, so every agent
        // completes in the one frame. The order of the callbacks is then the order in which the
        // agents were advanced.
        agent->SetSpeed(100.0f);
        agent->OnComplete = [&walked, figure] { walked.push_back(figure->GetSceneObject().GetName()); };
    }
    for (int i : {0, 1, 5, 6, 9, 10, 11})
        EXPECT_EQ(Manager().GetAgents().GetAgent(figures[i]), nullptr) << i;
    Frame(0.2f);
    EXPECT_EQ(walked, (std::vector<std::string>{"F2", "F3", "F4", "F7", "F8", "Late"}));
}

TEST_F(AgentTest, AFigureOrAnAgentDestroyedWithoutDestroyAgentIsRemoved) {
    Line("road", 2);
    NavSplineAgent& agent = Agent();
    engine::Ref<NavSplineAgent> ref(&agent);
    // Destroys the figure's whole object without telling the manager, which has to notice the loss
    // by itself.
    engine::Object::Destroy(&agent.GetTransform()->GetSceneObject());
    // The agent object itself: asked for again in the same frame, and left alone.
    engine::Transform* asked = Figure("Asked");
    engine::Transform* left = Figure("Left");
    NavSplineAgent& dying = Agent(asked);
    engine::Ref<NavSplineAgent> dyingRef(&dying), leftRef(&Agent(left));
    engine::Object::Destroy(&dying);
    engine::Object::Destroy(leftRef.Get());
    // The agent of this figure is already due for destruction. Handing it out again would give the
    // caller an agent that soon vanishes, so a new one is expected.
    NavSplineAgent& fresh = Agent(asked);
    EXPECT_FALSE(dyingRef) << "the old one went at once";
    engine::Ref<NavSplineAgent> freshRef(&fresh);
    // Destroy is carried out later, unlike DestroyImmediate, so frames have to pass before the
    // remaining removals can be checked.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(freshRef);
    EXPECT_FALSE(leftRef);
    ASSERT_EQ(Manager().GetAgents().Count(), 1u);
    EXPECT_EQ(Manager().GetAgents().GetAgent(asked), &fresh);
    EXPECT_EQ(Manager().GetAgents().GetAgent(left), nullptr);
    const auto& entries = SimDoorManager::Instance()->GetAgents();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().Agent.Get(), &fresh);
}

TEST_F(AgentTest, CrossingStationsWalksOutThroughTheHubAndIn) {
    // Station A along z = 0, the hub along z = 10, station B along z = 20. A's exit "Gate" and
    // B's exit "Door" are their knots at x = 20; the hub names the entrances Gate@A and Door@B.
    Line("A", 3, 0.0f, {"Gate@A"}, {SpecialNode{"Gate", {0, 2}}});
    Line("B", 3, 20.0f, {"Door@B"}, {SpecialNode{"Door", {0, 2}}});
    Line("hub", 3, 10.0f, {}, {SpecialNode{"Gate@A", {0, 2}}, SpecialNode{"Door@B", {0, 0}}});
    Manager().AddTransferStation("town", "hub");
    NavSplineAgent& agent = Agent();
    agent.SetLocation("A", std::string("P0"));
    // The plan is A from P0 to Gate, the hub from Gate@A to Door@B, and B from Door to P0.
    // Entrance names are looked up in the hub, and exit names in the stations.
    ASSERT_TRUE(agent.StartNavigate("B", std::string("P0")));
    ASSERT_EQ(agent.GetSections().size(), 3u);
    EXPECT_EQ(agent.GetSections()[0].Name, "A");
    EXPECT_EQ(agent.GetSections()[1].Name, "hub");
    EXPECT_EQ(agent.GetSections()[2].Name, "B");
    // Each section is 20 long. The gaps of 10 in z between the stations belong to no section and
    // add nothing to the length.
    agent.SetTotalTime(6.0f);
    EXPECT_FLOAT_EQ(agent.GetSpeed(), 10.0f) << "20 + 20 + 20 over 6 s";
    // 3 s at speed 10 are 30 units: 20 use up A and the other 10 lead from the hub's knot at x =
    // 20 back to x = 10.
    agent.Update(3.0f);
    EXPECT_EQ(agent.GetCurPathSectionName(), "hub");
    EXPECT_NEAR(At(agent).x, 10.0f, 1e-4f);
    EXPECT_NEAR(At(agent).z, 10.0f, 1e-4f);
    // The next 30 units finish the hub with 10 and cover the 20 on B, from Door at x = 20 to P0 at
    // x = 0.
    agent.Update(3.0f);
    EXPECT_FALSE(agent.IsNavigating());
    EXPECT_NEAR(At(agent).z, 20.0f, 1e-4f);
    EXPECT_NEAR(At(agent).x, 0.0f, 1e-4f);
}

TEST_F(AgentTest, TheNearestEntranceMarkerWalksToTheExitOfTheClosestEntrance) {
    Line("A", 4, 0.0f, {"Gate@A", "Back@A"},
         {{"Gate@A", {0, 3}}, {"Back@A", {0, 0}}, {"Gate", {0, 3}}, {"Back", {0, 0}}});
    NavSplineAgent& agent = Agent();
    // From P2 at x = 20 the gate at 30 is 10 away and the back entrance at 0 is 20 away. From P1
    // at x = 10 the distances are reversed.
    for (auto [from, to] : {std::pair{"P2", 30.0f}, std::pair{"P1", 0.0f}}) {
        agent.SetLocation("A", std::string(from));
        ASSERT_TRUE(agent.StartNavigate("A", std::string(nav_agent_texts::kNearestEntrance))) << from;
        // One step of 1 s then covers 100 units, more than the whole road, so the figure is at its
        // goal after a single Update.
        agent.SetSpeed(100.0f);
        agent.Update(1.0f);
        EXPECT_NEAR(At(agent).x, to, 1e-4f) << from;
    }
}

TEST_F(AgentTest, CrossingStationsWithoutAHubFailsAndKeepsThePlace) {
    Line("A", 3, 0.0f, {"Gate@A"}, {SpecialNode{"Gate", {0, 2}}});
    Line("B", 3, 20.0f, {"Door@B"}, {SpecialNode{"Door", {0, 2}}});
    NavSplineAgent& agent = Agent();
    agent.SetLocation("A", std::string("P1"));
    EXPECT_FALSE(agent.StartNavigate("B", std::string("P0")));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no transfer station"));
    EXPECT_EQ(agent.GetCurPathSectionName(), "A");
    EXPECT_FALSE(agent.IsNavigating());
    // A failed plan must leave the agent placed at P1, so that a later goal on the same station
    // can be planned without another SetLocation.
    EXPECT_TRUE(agent.StartNavigate("A", std::string("P2"))) << "planned again from where it stands";
    agent.SetSpeed(10.0f);
    agent.Update(0.5f);
    // Half a second at speed 10 adds 5 to the start at x = 10.
    EXPECT_NEAR(At(agent).x, 15.0f, 1e-4f);
    NavSplineAgent& unplaced = Agent(Figure("Unplaced"));
    EXPECT_FALSE(unplaced.StartNavigate("A", std::string("P2"))) << "no SetLocation yet";
}

TEST_F(AgentTest, AWalkThatCannotLeaveItsStationIsNotContinuedOnTheHubsRoads) {
    // A's exit lies on a road that nothing joins to the walker's road, so A's part of the plan
    // fails; the hub's route then starts at the entrance instead of continuing A's walk.
    Station("A", {Road{{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}}, Road{{{50, 0, 0}, {60, 0, 0}}}},
            {{"P0", {0, 0}}, {"P2", {0, 2}}, {"Gate", {1, 0}}}, {"Gate@A"});
    Line("B", 3, 20.0f, {"Door@B"}, {SpecialNode{"Door", {0, 2}}});
    Line("hub", 3, 10.0f, {}, {SpecialNode{"Gate@A", {0, 2}}, SpecialNode{"Door@B", {0, 0}}});
    Manager().AddTransferStation("town", "hub");
    NavSplineAgent& agent = Agent();
    agent.SetLocation("A", std::string("P0"));
    ASSERT_TRUE(agent.StartNavigate("A", std::string("P2")));
    agent.SetSpeed(1.0f);
    // Moves the figure 1 unit off P0, so the new goal arrives in the middle of a walk whose
    // progress could wrongly be carried over.
    agent.Update(1.0f);
    ASSERT_TRUE(agent.StartNavigate("B", std::string("P0")));
    // Only the hub and B are left, because the part through A could not be planned.
    ASSERT_EQ(agent.GetSections().size(), 2u);
    const PathSection& hub = agent.GetSections()[0];
    EXPECT_EQ(hub.Name, "hub");
    // The hub's way runs from Gate@A at knot 2 down to Door@B at knot 0.
    const std::vector<spline::SplineKnotIndex> fromEntrance = {{0, 2}, {0, 1}, {0, 0}};
    EXPECT_EQ(hub.PathInfo.Knots, fromEntrance);
    // The route begins exactly at the entrance knot and takes over nothing of the 1 unit walked on
    // A.
    EXPECT_EQ(hub.PathInfo.t, 0.0f);
    EXPECT_EQ(agent.GetSections()[1].Name, "B");
}

TEST_F(AgentTest, AWalkingFigureOpensTheDoorOnItsWayAndItClosesAfterItPassed) {
    Line("road", 4);
    auto* doorObject = engine::SceneObject::Create("Door");
    doorObject->GetTransform().SetPosition({15.0f, 0.0f, 0.0f});
    doorObject->AddComponent<physics::BoxCollider>()->SetSize({0.2f, 2.0f, 2.0f});
    SimDoor* door = doorObject->AddComponent<SimDoor>();
    NavSplineAgent& agent = Agent();
    agent.SetLocation("road", std::string("P0"));
    ASSERT_TRUE(agent.StartNavigate("road", std::string("P3")));
    agent.SetSpeed(5.0f);
    // A value of -1 means not seen yet. It cannot be mistaken for a position, as the walk runs
    // from x = 0 to 30.
    float opened = -1.0f, closed = -1.0f;
    // The 30 units take 6 s at speed 5, and the loop lasts 10 s, so the door has time to close
    // again.
    for (int i = 0; i < 100; ++i) {
        Frame(0.1f);
        if (door->IsOpen() && opened < 0.0f)
            opened = At(agent).x;
        // The door is closed at the start as well, so closing counts only after an opening has
        // been recorded.
        if (!door->IsOpen() && opened >= 0.0f && closed < 0.0f)
            closed = At(agent).x;
    }
    // Facing +x, the figure's box reaches 0.5 ahead and behind; the door's 0.1.
    EXPECT_NEAR(opened, 14.4f, 0.51f) << "opened as the figure's box reached it";
    // Contact ends at 15 + 0.1 + 0.5 = 15.6, and one more second at speed 5 adds 5. The figure
    // moves 0.5 in each frame, and the tolerance of 0.51 allows for that step.
    EXPECT_NEAR(closed, 15.6f + 5.0f, 0.51f) << "one second after the last contact";
}

} // namespace
