/*
 * Checks route search, caching, baking and goal changes on small roads whose answers can be worked
 * out by hand. Most tests describe a station with StationDoc, build it and examine the
 * NavSplinePathInfo that FindPath or ChangePath returns: knot list, slices, baked LinearSpline and
 * parameter t. Comparing the LinearSpline of two results shows whether both came from the same
 * cached route. The graph and the chord spline are also tested directly, without a station.
 */
#include "tests/Scripts/NavSpline/StationFixture.h"

#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using spline::SplineKnotIndex;
using Knots = std::vector<SplineKnotIndex>;

void ExpectAt(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

// Corners of a regular pentagon with radius 3. On the closed spline, one way between two corners
// takes at most two sides and the other at least three, so the expected routes never hang on a
// tie.
std::vector<glm::vec3> Pentagon() {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::radians(72.0f * static_cast<float>(i));
        points.push_back({std::cos(angle) * 3, 0, std::sin(angle) * 3});
    }
    return points;
}

// One straight road along x: knots (0, k) at x = k.
StationDoc Road(int knots) {
    std::vector<glm::vec3> points;
    for (int k = 0; k < knots; ++k)
        points.push_back({static_cast<float>(k), 0, 0});
    StationDoc doc;
    doc.Spline(points);
    return doc;
}

using RouteTest = StationTest;

TEST_F(RouteTest, NoRouteForTheSameKnotOrBadReferencesAndFailuresAreNotCached) {
    // The second spline is linked to nothing, so (0, 0) and (1, 1) both exist yet have no route
    // between them. That is a different failure from knot (0, 9), which does not exist.
    NavSplineStation* station = MakeStation(Road(3).Spline({{5, 0, 5}, {6, 0, 5}}));
    EXPECT_TRUE(station->FindPath({0, 1}, {0, 1}).IsEmpty());
    EXPECT_TRUE(station->FindPath(SplineKnotIndex::Invalid(), {0, 1}).IsEmpty());
    EXPECT_TRUE(station->FindPath({0, 0}, {0, 9}).IsEmpty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "the search logs, the invalid reference does not";
    log.Clear();
    EXPECT_TRUE(station->FindPath({0, 0}, {1, 1}).IsEmpty());
    EXPECT_TRUE(station->FindPath({0, 0}, {1, 1}).IsEmpty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "each failed request searches (and logs) again";
    EXPECT_TRUE(log.Contains("finds no route from (0, 0) to (1, 1)"));
}

TEST_F(RouteTest, TheFirstSearchCachesTheReverseRouteExactlyReversed) {
    StationDoc doc = Road(4);
    // Spline 1 starts on top of knot (0, 1) and is linked to it. From (0, 3) the route takes 2
    // units back along the road and 3 units up the branch, which makes the length of 5 expected
    // below.
    doc.Spline({{1, 0, 0}, {1, 0, 3}}).Link({0, 1}, {1, 0});
    NavSplineStation* station = MakeStation(doc);
    const NavSplinePathInfo there = station->FindPath({0, 3}, {1, 1});
    ASSERT_FALSE(there.IsEmpty());
    EXPECT_EQ(there.Knots, (Knots{{0, 3}, {0, 2}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_FLOAT_EQ(there.LinearSpline->GetLength(), 5.0f) << "the link costs nothing";
    const NavSplinePathInfo back = station->FindPath({1, 1}, {0, 3});
    Knots reversed = there.Knots;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(back.Knots, reversed);
    EXPECT_EQ(station->FindPath({1, 1}, {0, 3}).LinearSpline, back.LinearSpline) << "served from the cache";
    EXPECT_EQ(station->FindPath({0, 3}, {1, 1}).LinearSpline, there.LinearSpline);
    ExpectAt(back.LinearSpline->Knots()[0].Position, {1, 0, 3});
    ExpectAt(back.LinearSpline->Knots()[4].Position, {3, 0, 0});
}

TEST_F(RouteTest, BakingCutsTheKnotListIntoSlicesAlongTheSplines) {
    StationDoc doc;
    doc.Spline(Pentagon(), true).Spline({Pentagon()[2], {0, 0, 9}}).Link({0, 2}, {1, 0});
    NavSplineStation* station = MakeStation(doc);
    struct Case {
        SplineKnotIndex from, to;
        Knots knots;
        std::vector<spline::SplineRange> slices;
    };
    // A slice is written as start knot and signed knot count, negative when it runs down the
    // spline. {4, 3} crosses the closing curve through knots 4, 0, 1, and {1, -3} walks the same
    // knots the other way. Both ends of a link are listed in the route, so the slice sizes add up
    // to the knot count: {0, 3} and {0, 2} cover five knots.
    const std::vector<Case> cases = {
        {{0, 4}, {0, 1}, {{0, 4}, {0, 0}, {0, 1}}, {{4, 3}}},
        {{0, 1}, {0, 4}, {{0, 1}, {0, 0}, {0, 4}}, {{1, -3}}},
        {{0, 1}, {0, 3}, {{0, 1}, {0, 2}, {0, 3}}, {{1, 3}}},
        {{0, 0}, {1, 1}, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}, {{0, 3}, {0, 2}}},
        {{1, 1}, {0, 3}, {{1, 1}, {1, 0}, {0, 2}, {0, 3}}, {{1, -2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        const NavSplinePathInfo info = station->FindPath(c.from, c.to);
        ASSERT_FALSE(info.IsEmpty());
        EXPECT_EQ(info.Knots, c.knots);
        std::vector<spline::SplineRange> ranges;
        for (const auto& slice : info.Path->Slices())
            ranges.push_back(slice.Range());
        EXPECT_EQ(ranges, c.slices) << "from (" << c.from.Spline << ", " << c.from.Knot << ")";
        EXPECT_EQ(info.LinearSpline->Count(), c.knots.size()) << "one baked knot per route knot";
        EXPECT_EQ(info.t, 0.0f);
    }
    // The link between the two slices is an empty curve.
    const NavSplinePathInfo linked = station->FindPath({0, 0}, {1, 1});
    // Curve 2 runs from route knot 2, which is (0, 2), to route knot 3, which is (1, 0). Both lie
    // on the same pentagon corner.
    EXPECT_EQ(linked.LinearSpline->GetCurveLength(2), 0.0f);
}

TEST_F(RouteTest, TheGraphWeighsCurvesByTheirLengthAlongTheCurveAndLinksByNothing) {
    engine::SceneObject* object = engine::SceneObject::Create("Bend");
    auto* container = object->AddComponent<spline::SplineContainer>();
    auto bend = container->AddSpline();
    // The knots are added by hand because StationDoc writes no tangents. Both tangents pull the
    // curve 3 units towards +z, so its length differs clearly from the chord and a graph weighted
    // by chords would fail.
    bend->Add({glm::vec3(0, 0, 0), glm::vec3(0), glm::vec3(0, 0, 3), glm::quat(1, 0, 0, 0)});
    bend->Add({glm::vec3(4, 0, 0), glm::vec3(0, 0, 3), glm::vec3(0), glm::quat(1, 0, 0, 0)});
    // A spline of one knot has no curve of its own, so the link is its sole connection.
    container->AddSpline()->Add({glm::vec3(4, 0, 0), glm::vec3(0), glm::vec3(0), glm::quat(1, 0, 0, 0)});
    container->LinkKnots({0, 1}, {1, 0});
    NavSplineAStar aStar;
    aStar.InitNodes(*container);
    const auto& first = aStar.Nodes()[0].ConnectedNodes;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].Distance, bend->GetCurveLength(0));
    EXPECT_GT(first[0].Distance, 5.0f) << "longer than the chord of 4";
    const auto& linked = aStar.Nodes()[1].ConnectedNodes;
    ASSERT_EQ(linked.size(), 2u);
    // Nodes are numbered spline after spline: (0, 0) is 0, (0, 1) is 1 and (1, 0) is 2. The link
    // comes after the curve neighbour in the list.
    EXPECT_EQ(linked[1].Node, 2u);
    EXPECT_EQ(linked[1].Distance, 0.0f);
}

TEST_F(RouteTest, AmongEqualEstimatesTheKnotQueuedLastIsExpandedFirst) {
    // Around a square both ways to the far corner cost the same. Knot 0 reaches knot 1 before
    // knot 3 (the closing curve comes last); knot 1 reaches knot 0 before knot 2.
    StationDoc doc;
    doc.Spline({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, true);
    NavSplineStation* station = MakeStation(doc);
    // From knot 0, knots 1 and 3 are queued in that order, each at cost 2 and equally far from the
    // goal. Knot 3 was queued last, is expanded first and carries the route. From knot 1 the order
    // is 0, then 2, so the second route goes through 2. Changing the neighbour order or the tie
    // rule changes both results.
    EXPECT_EQ(station->FindPath({0, 0}, {0, 2}).Knots, (Knots{{0, 0}, {0, 3}, {0, 2}}));
    EXPECT_EQ(station->FindPath({0, 1}, {0, 3}).Knots, (Knots{{0, 1}, {0, 2}, {0, 3}}));
}

TEST_F(RouteTest, ChangingTheGoalContinuesFromWhereTheWalkerStands) {
    NavSplineStation* station = MakeStation(Road(5));
    NavSplinePathInfo old = station->FindPath({0, 0}, {0, 4});
    // The route is 4 units long, so this puts the walker at x = 1.5, halfway between knots 1 and
    // 2.
    old.t = 1.5f / 4.0f;
    ExpectAt(PoseOf(old), {1.5f, 0, 0});

    // The goal it already heads for: the very record, t untouched.
    const NavSplinePathInfo same = station->ChangePath({0, 4}, old);
    EXPECT_EQ(same.LinearSpline, old.LinearSpline);
    EXPECT_EQ(same.t, old.t);
    EXPECT_TRUE(station->GetChangedPaths().empty());

    struct Case {
        SplineKnotIndex goal;
        Knots knots;
        float t;
        bool cached;
    };
    // The walker stays at x = 1.5 while t is measured anew on each route. From 2 to 1, 0.5 of 1
    // unit is done, giving 0.5. From 1 to 3, 0.5 of 2 units gives 0.25. From 2 down to 0 the
    // repeated knot 1 adds an empty curve, so the length is 2 and t is again 0.25.
    const std::vector<Case> cases = {
        {{0, 1}, {{0, 2}, {0, 1}}, 0.5f, false},                  // back to the knot just passed
        {{0, 3}, {{0, 1}, {0, 2}, {0, 3}}, 0.25f, true},          // on through the knot ahead
        {{0, 0}, {{0, 2}, {0, 1}, {0, 1}, {0, 0}}, 0.25f, false}, // turn round, then on
    };
    for (const Case& c : cases) {
        const NavSplinePathInfo changed = station->ChangePath(c.goal, old);
        ASSERT_FALSE(changed.IsEmpty());
        EXPECT_EQ(changed.Knots, c.knots);
        EXPECT_NEAR(changed.t, c.t, 1e-6f);
        ExpectAt(PoseOf(changed), {1.5f, 0, 0});
        // Equal knots do not imply a shared record. The route back to knot 1 lists the same knots
        // as FindPath from (0, 2) to (0, 1), yet it has a baked spline of its own.
        const bool cached =
            station->FindPath(c.knots.front(), c.knots.back()).LinearSpline == changed.LinearSpline;
        EXPECT_EQ(cached, c.cached);
    }
    const NavSplinePathInfo turned = station->ChangePath({0, 0}, old);
    EXPECT_EQ(turned.Path->Slices().size(), 2u) << "the repeated knot ends the first slice";
    EXPECT_FLOAT_EQ(turned.LinearSpline->GetLength(), 2.0f);
    EXPECT_FALSE(station->GetChangedPaths().empty());
}

TEST_F(RouteTest, TurningOnALoopOfOneKnotEndsTheSliceAtTheRepeatedKnot) {
    // Knot (0, 0) is a closed spline of its own, linked to the start of two roads. The walker
    // stands on the zero-length first route and is sent down the other road.
    StationDoc doc;
    doc.Spline({{0, 0, 0}}, true)
        .Spline({{0, 0, 0}, {0, 0, 0}})
        .Spline({{5, 0, 0}, {5, 0, 1}})
        .Link({0, 0}, {1, 0})
        .Link({0, 0}, {2, 0});
    NavSplineStation* station = MakeStation(doc);
    const NavSplinePathInfo old = station->FindPath({0, 0}, {1, 1});
    ASSERT_EQ(old.Knots, (Knots{{0, 0}, {1, 0}, {1, 1}}));
    const NavSplinePathInfo changed = station->ChangePath({2, 1}, old);
    // The walker turns back over the link to (0, 0) and leaves from there for the other road,
    // which lists (0, 0) twice. On a closed spline of one knot the next knot is the same knot
    // again, so the repeat could pass for a step round the loop. It has to start a new slice
    // instead, hence two slices {0, 1} on that spline.
    ASSERT_EQ(changed.Knots, (Knots{{1, 0}, {0, 0}, {0, 0}, {2, 0}, {2, 1}}));
    std::vector<spline::SplineRange> ranges;
    for (const auto& slice : changed.Path->Slices())
        ranges.push_back(slice.Range());
    EXPECT_EQ(ranges, (std::vector<spline::SplineRange>{{0, 1}, {0, 1}, {0, 1}, {0, 2}}));
}

TEST_F(RouteTest, ChangingTheGoalOfAWalkerPastItsKnotsIsRefused) {
    NavSplineStation* station = MakeStation(Road(3));
    NavSplinePathInfo placed;
    // A route of one knot has no curve, so there is no knot ahead from which to continue.
    placed.Knots = {{0, 1}};
    EXPECT_TRUE(station->ChangePath({0, 2}, placed).IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot continue route"));

    NavSplinePathInfo done = station->FindPath({0, 0}, {0, 1});
    // At t = 1 the walker still belongs to the last curve, at its far end. Knot 1 therefore counts
    // as the knot ahead, and the route can go on to knot 2 from x = 1.
    done.t = 1.0f;
    const NavSplinePathInfo onward = station->ChangePath({0, 2}, done);
    ASSERT_FALSE(onward.IsEmpty()) << "the end of the last curve still has a knot ahead";
    ExpectAt(PoseOf(onward), {1, 0, 0});
}

TEST_F(RouteTest, ARouteOfAnotherStationIsNotContinued) {
    StationDoc twoRoads = Road(3);
    twoRoads.Spline({{0, 0, 5}, {4, 0, 5}, {8, 0, 5}});
    NavSplineStation* other = MakeStation(twoRoads, "Other");
    NavSplineStation* station = MakeStation(Road(3));
    NavSplinePathInfo foreign = other->FindPath({1, 0}, {1, 2});
    // A quarter of 8 units is 2, halfway along the first curve of spline 1, which the second
    // station does not have.
    foreign.t = 0.25f;
    // The first goal is the knot the walker has just passed, so a turn back could be answered from
    // the foreign knot list alone. The second goal exists in this station, but the walker's own
    // knots do not. Both have to be refused.
    for (const SplineKnotIndex goal : {SplineKnotIndex{1, 0}, SplineKnotIndex{0, 2}}) {
        log.Clear();
        const NavSplinePathInfo changed = station->ChangePath(goal, foreign);
        EXPECT_TRUE(changed.IsEmpty());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot continue route"));
        // Whatever came back can itself be handed on without harm.
        EXPECT_TRUE(station->ChangePath({0, 0}, changed).IsEmpty());
    }
    EXPECT_TRUE(station->GetChangedPaths().empty());
}

TEST_F(RouteTest, RefreshingFollowsTheMovedStationAndKeepsWalkedRoutesWhole) {
    StationDoc doc = Road(3);
    NavSplineStation* station = MakeStation(doc);
    NavSplinePathInfo walking = station->FindPath({0, 0}, {0, 2});
    walking.t = 0.5f;
    // Routes fetched after RefreshPaths follow this move to z = 10, in both directions. The route
    // in walking was fetched before it and keeps its old baked spline, so its walker does not jump
    // sideways in mid-route.
    station->GetTransform().SetPosition({0, 0, 10});
    station->RefreshPaths();
    const NavSplinePathInfo fresh = station->FindPath({0, 0}, {0, 2});
    ExpectAt(fresh.LinearSpline->Knots()[2].Position, {2, 0, 10});
    ExpectAt(station->FindPath({0, 2}, {0, 0}).LinearSpline->Knots()[2].Position, {0, 0, 10});
    EXPECT_EQ(fresh.Knots, walking.Knots);
    ExpectAt(PoseOf(walking), {1, 0, 0});

    // A destroyed station leaves its walkers' routes intact.
    engine::SceneObject::DestroyImmediate(&station->GetSceneObject());
    // Both records keep their baked splines alive without the station, one from before the refresh
    // and one from after it. The t of fresh is still 0, so it stands at the first knot.
    ExpectAt(PoseOf(walking), {1, 0, 0});
    ExpectAt(PoseOf(fresh), {0, 0, 10});
}

TEST_F(RouteTest, ChordSplinesMeasureOpenAndClosedAndMapDistanceLinearly) {
    spline::Spline triangle;
    for (const glm::vec3& p : {glm::vec3(0, 0, 0), glm::vec3(3, 0, 0), glm::vec3(3, 0, 4)})
        triangle.Add({p, {0, 0, 1}, {1, 0, 0}, glm::quat(1, 0, 0, 0)});
    // The sides measure 3, 4 and 5. Left open, the triangle has two curves and a length of 7;
    // closing it adds the side of 5 and makes 12.
    const NativeLinearSpline open(triangle, spline::Allocator::Persistent);
    EXPECT_FLOAT_EQ(open.GetLength(), 7.0f) << "chords, whatever the tangents";
    triangle.SetClosed(true);
    NativeLinearSpline closed(triangle, spline::Allocator::Persistent);
    EXPECT_FLOAT_EQ(closed.GetLength(), 12.0f);
    EXPECT_FLOAT_EQ(closed.GetCurveLength(2), 5.0f);
    EXPECT_EQ(closed.GetCurveInterpolation(1, 0.0f), 0.0f);
    EXPECT_EQ(closed.GetCurveInterpolation(1, 9.0f), 1.0f);
    // The result is the distance divided by the curve's length: 1 of 4 here and 1 of 5 on curve 2.
    // Distances beyond the curve are held at 1, as with 9 above, and curve indices outside the
    // spline give 0.
    EXPECT_FLOAT_EQ(closed.GetCurveInterpolation(1, 1.0f), 0.25f);
    EXPECT_EQ(closed.GetCurveInterpolation(-1, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(closed.GetCurveInterpolation(2, 1.0f), 0.2f);
    EXPECT_EQ(closed.GetCurveInterpolation(3, 1.0f), 0.0f) << "past the last curve";
    float u = 0;
    // Half of 12 is 6. Curve 0 uses up 3, and the remaining 3 of curve 1's 4 units give u = 0.75.
    EXPECT_EQ(closed.SplineToCurveT(0.5f, u), 1u);
    EXPECT_FLOAT_EQ(u, 0.75f);
    EXPECT_EQ(std::distance(closed.begin(), closed.end()), 3);
    closed.Dispose();
    // A disposed spline reads as empty: its count and length are both 0.
    EXPECT_EQ(closed.Count(), 0u);
    EXPECT_EQ(closed.GetLength(), 0.0f);
}

} // namespace
