/*
 * Moves a figure along a straight 20-unit road with simulated frames and checks its position,
 * animation, completion count and door-manager entry. The fixture initialises one path with speed
 * 5 and a callback that counts completions. A test then starts a route from a flat list of
 * integers, read in threes as spline, start knot and signed knot count, and advances time through
 * Frame.
 */
#include "Scripts/NavSpline/NavSplinePath.h"
#include "Platform/Spline/BezierKnot.h"
#include "Scripts/Sim/SimDoorManager.h"
#include "tests/Scripts/NavSpline/AgentFixture.h"

#include <gtest/gtest.h>

namespace {

// Positions come from the baked arc-length tables, within 0.01 of the straight line.
class PathTest : public AgentTest {
protected:
    void SetUp() override {
        AgentTest::SetUp();
        auto* object = engine::SceneObject::Create("Roads");
        container = object->AddComponent<spline::SplineContainer>();
        *container->AddSpline() = spline::Spline(
            {spline::BezierKnot{{0, 0, 0}}, spline::BezierKnot{{10, 0, 0}}, spline::BezierKnot{{20, 0, 0}}},
            false);
        figure = Figure();
        path = figure->GetSceneObject().AddComponent<NavSplinePath>();
        path->Init(container, figure->GetSceneObject().GetComponent<GPUSkinningPlayerComponent>(), 5.0f,
                   5.0f);
        path->OnComplete = [this] { ++completions; };
    }

    spline::SplineContainer* container = nullptr;
    engine::Transform* figure = nullptr;
    NavSplinePath* path = nullptr;
    int completions = 0;
};

TEST_F(PathTest, APathEndsWhenItsParameterReachesOneAndReportsOnce) {
    path->StartNavigate({0, 0, 3});
    EXPECT_TRUE(path->IsMoving());
    EXPECT_EQ(path->GetAnimator().GetCurrentKey(), AnimId::Run) << "speed 5 reaches the run threshold";
    // Fifteen frames of 0.25 s at speed 5 cover 18.75 units, just short of the end. The sixteenth
    // reaches exactly 20, so completion has to fall on that frame, and the extra frame at the end
    // of the test shows that it is not reported again.
    for (int i = 0; i < 15; ++i)
        Frame(0.25f);
    EXPECT_NEAR(figure->GetPosition().x, 18.75f, 0.01f);
    EXPECT_EQ(completions, 0);
    Frame(0.25f);
    EXPECT_FALSE(path->IsMoving());
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(figure->GetPosition().x, 20.0f, 1e-4f);
    EXPECT_EQ(path->GetAnimator().GetCurrentKey(), AnimId::Idle);
    Frame(0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PathTest, ABackwardTripleRunsFromItsStartKnotDown) {
    // The triple 0, 2, -2 starts at knot 2 of spline 0 and takes two knots downward, from x = 20
    // to x = 10. After 0.2 s at speed 5 the figure has covered 1 unit and stands at 19. The 7
    // begins a triple that never fills up.
    path->StartNavigate({0, 2, -2, 7});
    Frame(0.2f);
    EXPECT_NEAR(figure->GetPosition().x, 19.0f, 0.01f) << "a trailing incomplete triple is ignored";
    EXPECT_NEAR(path->GetPathLength(), 10.0f, 1e-3f);
    EXPECT_NEAR(figure->GetForward().x, -1.0f, 1e-4f);
}

TEST_F(PathTest, PathsWithoutUsableTriplesStandStillAndZeroLengthOnesEndAtOnce) {
    path->StartNavigate({0, 0});
    EXPECT_FALSE(path->IsMoving());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no complete spline triple"));
    // Three complete triples, none usable: there is no spline 4, spline 0 has no knot 9, and the
    // last asks for zero knots. Such a route never starts, so OnComplete stays silent, whereas the
    // single-knot route below is valid and completes inside StartNavigate.
    path->StartNavigate({4, 0, 2, 0, 9, 2, 0, 0, 0});
    EXPECT_FALSE(path->IsMoving());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "is not in the container"));
    EXPECT_EQ(completions, 0);
    path->StartNavigate({0, 1, 1});
    EXPECT_FALSE(path->IsMoving());
    EXPECT_EQ(completions, 1) << "a path without length is done at once";
}

TEST_F(PathTest, PauseAndStopChooseTheAnimation) {
    path->StartNavigate({0, 0, 3});
    path->SetPause(true);
    EXPECT_EQ(path->GetAnimator().GetCurrentKey(), AnimId::Idle);
    const float x = figure->GetPosition().x;
    Frame(0.25f);
    EXPECT_FLOAT_EQ(figure->GetPosition().x, x);
    path->SetPause(false);
    EXPECT_EQ(path->GetAnimator().GetCurrentKey(), AnimId::Run);
    path->StopNavigate();
    EXPECT_FALSE(path->IsMoving());
    EXPECT_EQ(path->GetAnimator().GetCurrentKey(), AnimId::Idle);
}

TEST_F(PathTest, ItsFigureIsTestedStandingOnlyWhileThePathLivesAndItsAgentCameFirst) {
    engine::Transform* walker = Figure("Walker");
    // The agent has to exist before the path is added for the path to set IgnoreNoMoving on its
    // entry. The fixture's own path was added to a figure without an agent, so the walker's entry
    // is the sole one.
    NavSplineAgent& agent = Agent(walker);
    auto* mover = walker->GetSceneObject().AddComponent<NavSplinePath>();
    // This refers to the manager's live list, so the checks after DestroyImmediate see the cleared
    // flag without asking again.
    const auto& entries = SimDoorManager::Instance()->GetAgents();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries.front().IgnoreNoMoving);
    engine::Object::DestroyImmediate(mover);
    EXPECT_FALSE(entries.front().IgnoreNoMoving) << "cleared when the path goes";
    EXPECT_EQ(entries.front().Agent.Get(), &agent);
    EXPECT_EQ(entries.size(), 1u) << "the fixture's path came before any agent of its figure";
}

} // namespace
