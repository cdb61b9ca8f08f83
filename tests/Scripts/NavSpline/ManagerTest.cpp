/*
 * Checks the registry kept by the NavSplineManager singleton, where stations are stored under a
 * string key together with a list of entrance names. A case registers stations built by the
 * fixture, then asks by key for exits, nearest entrances, point positions or a map's transfer hub.
 * The exit of an entrance is the text before its last @. Failed lookups answer with an empty or
 * null value, and some of them also leave an error in the fixture's log.
 */
#include "tests/Scripts/NavSpline/StationFixture.h"

#include "Platform/Engine/Transform.h"
#include "Scripts/NavSpline/NavSplineManager.h"

#include <gtest/gtest.h>

namespace {

class ManagerTest : public StationTest {
protected:
    NavSplineManager& Manager() { return *NavSplineManager::Instance(); }

    // Entrances at x = 0, 4 and 8 (the middle one named twice over at the same spot).
    NavSplineStation* Street() {
        // Each special point is a name with a spline and knot index. Knot 3 repeats the position
        // of knot 1, so Middle and Twin are equally far from any query point and only list order
        // can decide between them.
        StationDoc doc;
        doc.Spline({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {4, 0, 0}})
            .Special("West@Gate", {0, 0})
            .Special("Middle", {0, 1})
            .Special("Twin", {0, 3})
            .Special("East", {0, 2});
        return MakeStation(doc, "Street");
    }
};

TEST_F(ManagerTest, EntrancesMapToTheTextBeforeTheirLastAt) {
    NavSplineStation* street = Street();
    Manager().AddStation("street", street, std::vector<std::string>{"Gate@North", "Door", "A@B@C", "@Lead"});
    struct Case {
        const char* entrance;
        const char* exit;
    };
    // A@B@C is cut at its last @ and gives A@B, while @Lead has nothing before the @ and gives an
    // empty exit. Unlisted@X was not registered, so the manager hands it back whole.
    for (const Case& c : {Case{"Gate@North", "Gate"}, Case{"Door", "Door"}, Case{"A@B@C", "A@B"},
                          Case{"@Lead", ""}, Case{"Unlisted@X", "Unlisted@X"}}) {
        EXPECT_EQ(Manager().GetExitByEntrance(c.entrance), c.exit) << c.entrance;
    }
    // The static function cuts the text without consulting any registration, hence the different
    // answer for the same name.
    EXPECT_EQ(NavSplineManager::ExitNameOf("Unlisted@X"), "Unlisted");

    Manager().RemoveStation("street");
    EXPECT_EQ(Manager().GetStation("street"), nullptr);
    EXPECT_EQ(Manager().GetExitByEntrance("Gate@North"), "Gate") << "exits outlive their station";
    // Prefilled so that the check below proves a failed lookup clears the out parameter instead of
    // leaving it alone.
    std::string exit = "stale";
    EXPECT_EQ(Manager().GetNearestEntranceByPos("street", {0, 0, 0}, exit), "");
    EXPECT_EQ(exit, "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "street has no entrance list"));
}

TEST_F(ManagerTest, AStationAddedAgainWithoutEntrancesKeepsItsList) {
    NavSplineStation* street = Street();
    Manager().AddStation("street", street, std::vector<std::string>{"Middle", "East"});
    NavSplineStation* other = MakeStation(StationDoc().Spline({{0, 0, 0}}), "Other");
    // Without a list argument only the station object is replaced. The list Middle, East stays
    // under the key, which shows once Street is put back.
    Manager().AddStation("street", other);
    EXPECT_EQ(Manager().GetStation("street"), other);
    std::string exit;
    EXPECT_EQ(Manager().GetNearestEntranceByPos("street", {9, 0, 0}, exit), "")
        << "Other has none of the names";
    Manager().AddStation("street", street);
    // From x = 9, East at 8 is 1 away and Middle at 4 is 5 away.
    EXPECT_EQ(Manager().GetNearestEntranceByPos("street", {9, 0, 0}, exit), "East");
    EXPECT_EQ(exit, "East");
}

TEST_F(ManagerTest, TheNearestEntranceWinsAndTiesKeepTheFirstListed) {
    NavSplineStation* street = Street();
    street->GetTransform().SetPosition({0, 0, 1});
    Manager().AddStation("street", street, std::vector<std::string>{"West@Gate", "Twin", "Middle", "East"});
    std::string exit;
    EXPECT_EQ(Manager().GetNearestEntranceByPos("street", {1, 0, 1}, exit), "West@Gate");
    EXPECT_EQ(exit, "West");
    EXPECT_EQ(Manager().GetNearestEntranceByPos("street", {4, 0, 1}, exit), "Twin") << "Twin is listed first";
    // A new list replaces the old one, so Middle now comes before Twin and wins the tie. Nowhere
    // matches no point, which is logged, and the search goes on with the other names.
    Manager().AddStation("street", street, std::vector<std::string>{"Middle", "Twin", "Nowhere"});
    EXPECT_EQ(Manager().GetNearestEntranceByPos("street", {4, 3, 1}, exit), "Middle");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no point named [Nowhere]"));

    // Measured from another registered station's object.
    NavSplineStation* tower = MakeStation(StationDoc().Spline({{0, 0, 0}}), "Tower");
    tower->GetTransform().SetPosition({7, 0, 0});
    Manager().AddStation("tower", tower);
    Manager().AddStation("street", street, std::vector<std::string>{"West@Gate", "East"});
    // The tower stands at x = 7, one short of East along x and seven past West@Gate.
    EXPECT_EQ(Manager().GetNearestEntranceByStation("street", "tower", exit), "East");
    exit = "stale";
    EXPECT_EQ(Manager().GetNearestEntranceByStation("street", "moon", exit), "");
    EXPECT_EQ(exit, "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "moon is not a registered station"));
}

TEST_F(ManagerTest, ASingleEntranceIsTheAnswerWithoutLooking) {
    // A null station is accepted. With one name there is nothing to compare, so no position is
    // needed.
    Manager().AddStation("ghost", nullptr, std::vector<std::string>{"Hall@Front"});
    std::string exit;
    EXPECT_EQ(Manager().GetNearestEntranceByPos("ghost", {0, 0, 0}, exit), "Hall@Front");
    EXPECT_EQ(exit, "Hall");
    Manager().AddStation("ghost", nullptr, std::vector<std::string>{"Hall@Front", "Back"});
    EXPECT_EQ(Manager().GetNearestEntranceByPos("ghost", {0, 0, 0}, exit), "") << "two need a station";
}

TEST_F(ManagerTest, DestroyedStationsAreGoneFromTheRegistry) {
    NavSplineStation* street = Street();
    Manager().AddStation("street", street, std::vector<std::string>{"Middle", "East"});
    EXPECT_EQ(Manager().GetPointPosition("street", "East"), glm::vec3(8, 0, 0));
    // The object is destroyed without a call to RemoveStation, yet lookups by its key must answer
    // as for an unknown station: null, the zero vector and an empty name.
    engine::SceneObject::DestroyImmediate(&street->GetSceneObject());
    EXPECT_EQ(Manager().GetStation("street"), nullptr);
    EXPECT_EQ(Manager().GetPointPosition("street", "East"), glm::vec3(0));
    std::string exit;
    EXPECT_EQ(Manager().GetNearestEntranceByPos("street", {0, 0, 0}, exit), "");
}

TEST_F(ManagerTest, EachMapNamesOneTransferHub) {
    EXPECT_EQ(Manager().GetTransferStation("town"), std::nullopt);
    Manager().AddTransferStation("town", "square");
    // The second call for the same map replaces square, and the entry for harbour is independent
    // of it.
    Manager().AddTransferStation("town", "market");
    Manager().AddTransferStation("harbour", "pier");
    EXPECT_EQ(Manager().GetTransferStation("town"), "market");
    EXPECT_EQ(Manager().GetTransferStation("harbour"), "pier");
}

} // namespace
