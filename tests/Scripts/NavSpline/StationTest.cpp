/*
 * Builds stations from small StationDoc descriptions and checks which knots they offer as idle,
 * how names and positions resolve, and what gets logged. A document lists splines, links and
 * special names; MakeStation turns it into a live station whose idle list is already filled and
 * shuffled. References are pairs of spline and knot index, and failed lookups answer with the
 * invalid reference, the origin or an empty path instead of throwing. The log belongs to the
 * fixture, so tests clear it when they must tell new messages from earlier ones.
 */
#include "tests/Scripts/NavSpline/StationFixture.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using spline::SplineKnotIndex;

// Drops the order, because the station shuffles its idle list. It also merges duplicates, so a
// test that cares about them must compare the size as well.
std::set<std::pair<int, int>> AsSet(const std::vector<SplineKnotIndex>& knots) {
    std::set<std::pair<int, int>> items;
    for (const auto& knot : knots)
        items.insert({knot.Spline, knot.Knot});
    return items;
}

TEST_F(StationTest, IdleKnotsAreOnePerLinkGroupAndNeverASpecialKnot) {
    StationDoc doc;
    // Eight knots in all. Gate takes (0, 0) out, and the links (0, 1)-(1, 0) and (0, 3)-(1, 2)
    // each leave one knot standing for two, so 8 - 1 - 2 = 5 idle knots remain.
    doc.Spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}})
        .Spline({{1, 0, 0}, {1, 0, 1}, {3, 0, 0}})
        .Spline({{0, 0, 0}})
        .Link({0, 1}, {1, 0})
        .Link({0, 3}, {1, 2})
        .Link({0, 0}, {2, 0})
        .Special("Gate", {0, 0});
    NavSplineStation* station = MakeStation(doc);
    ASSERT_NE(station, nullptr);
    // A special knot's own links are not covered, so its partner (2, 0) stands on its own.
    EXPECT_EQ(AsSet(station->IdleKnots),
              (std::set<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {1, 1}, {2, 0}}));
    // The set above would hide a knot listed twice; the raw size does not.
    EXPECT_EQ(station->IdleKnots.size(), 5u);

    StationDoc listed = doc;
    listed.Idle({{1, 1}, {0, 2}});
    NavSplineStation* given = MakeStation(listed, "Listed");
    EXPECT_EQ(AsSet(given->IdleKnots), (std::set<std::pair<int, int>>{{1, 1}, {0, 2}}))
        << "listed idle knots are kept as they are";
}

TEST_F(StationTest, TheIdleCursorCyclesThroughTheShuffleAndKeepsCountingAfterAReshuffle) {
    // A fixed seed makes the shuffles below the same on each run.
    engine::Random::InitState(11);
    StationDoc doc;
    doc.Spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    NavSplineStation* station = MakeStation(doc);
    // A copy, since enabling the station again rewrites its own list.
    const std::vector<SplineKnotIndex> order = station->IdleKnots;
    ASSERT_EQ(order.size(), 6u);
    // Two rounds take 12 references and the call after them takes the 13th, which wraps round to
    // the first entry.
    for (int round = 0; round < 2; ++round) {
        for (const SplineKnotIndex& expected : order)
            EXPECT_EQ(station->GetRandomIdleKnot(), expected);
    }
    EXPECT_EQ(station->GetRandomIdleKnot(), order[0]);

    // Re-enabling shuffles again; the cursor (now 13) goes on counting.
    std::vector<SplineKnotIndex> reshuffled;
    // A shuffle may happen to give the old order again, so up to five are tried and the loop ends
    // at the first that differs.
    for (int attempt = 0; attempt < 5 && (reshuffled.empty() || reshuffled == order); ++attempt) {
        station->SetEnabled(false);
        station->SetEnabled(true);
        reshuffled = station->IdleKnots;
    }
    EXPECT_NE(reshuffled, order);
    EXPECT_EQ(AsSet(reshuffled), AsSet(order));
    const SplineKnotIndex next = station->GetRandomIdleKnot();
    // 13 % 6 = 1, so the second entry is due. A cursor set back by the reshuffle would give the
    // first one.
    EXPECT_EQ(next, reshuffled[13 % 6]);
}

TEST_F(StationTest, AStationWithoutIdleKnotsGivesTheInvalidReference) {
    StationDoc doc;
    // Both knots are special, which leaves nothing to be idle.
    doc.Spline({{0, 0, 0}, {1, 0, 0}}).Special("A", {0, 0}).Special("B", {0, 1});
    NavSplineStation* station = MakeStation(doc);
    EXPECT_TRUE(station->IdleKnots.empty());
    EXPECT_EQ(station->GetRandomIdleKnot(), SplineKnotIndex::Invalid());
}

TEST_F(StationTest, NamesResolveToKnotsAndUnknownOrRepeatedNamesAreLogged) {
    StationDoc doc;
    doc.Spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).Special("Gate", {0, 2}).Special("Gate", {0, 1});
    NavSplineStation* station = MakeStation(doc, "Station", "Bakery");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Bakery] names point [Gate] twice"));
    EXPECT_EQ(station->GetKnotIndexByName("Gate"), SplineKnotIndex(0, 2))
        << "the first of a repeated name wins";
    EXPECT_EQ(station->GetKnotIndexByName("Well"), SplineKnotIndex::Invalid());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Bakery] has no point named [Well]"));

    NavSplineStation* orphan = MakeStation(doc, "Loose", "");
    // Building from this document logs the repeated Gate again, so the log is emptied to leave
    // just the lookup's message.
    log.Clear();
    orphan->GetKnotIndexByName("Well");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[] has no point named [Well]"));
}

TEST_F(StationTest, KnotPositionsAreInWorldSpaceAndBadReferencesGiveTheOrigin) {
    StationDoc doc;
    doc.Spline({{0, 0, 0}, {1, 0, 2}});
    NavSplineStation* station = MakeStation(doc);
    engine::Transform& place = station->GetTransform();
    place.SetPosition({10, 0, 0});
    place.SetLocalScale({2, 2, 2});
    // Scale comes before the offset: (1, 0, 2) * 2 = (2, 0, 4), and adding (10, 0, 0) gives (12,
    // 0, 4).
    const glm::vec3 moved = station->GetPositionByKnotIndex({0, 1});
    EXPECT_NEAR(glm::distance(moved, glm::vec3(12, 0, 4)), 0.0f, 1e-5f);
    log.Clear();
    EXPECT_EQ(station->GetPositionByKnotIndex(SplineKnotIndex::Invalid()), glm::vec3(0));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "the invalid reference is an ordinary answer";
    // Knot 2 of a two-knot spline and spline 1 of a single spline lie past the end. The negative
    // spline index is the quiet one, so three lookups make two errors.
    for (const SplineKnotIndex bad : {SplineKnotIndex(0, 2), SplineKnotIndex(1, 0), SplineKnotIndex(-1, 0)}) {
        EXPECT_EQ(station->GetPositionByKnotIndex(bad), glm::vec3(0));
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "references past the splines are logged";
}

TEST_F(StationTest, AStationWithoutAContainerSaysSoAndFindsNothing) {
    engine::SceneObject* object = engine::SceneObject::Create("Bare");
    // The object is active, so the component starts inside this call and the error is there
    // without running a frame.
    NavSplineStation* station = object->AddComponent<NavSplineStation>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no SplineContainer"));
    EXPECT_TRUE(station->FindPath({0, 0}, {0, 1}).IsEmpty());
    EXPECT_EQ(station->GetPositionByKnotIndex({0, 0}), glm::vec3(0));
}

} // namespace
