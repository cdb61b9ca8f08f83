/*
 * Runs doors, figures and the door manager through simulated frames and checks when doors open,
 * close, move between grid cells and drop out of the manager. A door is filed in the cell of its
 * position; during a frame the manager tests a figure's box against the doors in the figure's own
 * cell and in the one ahead, and contact sets a close time one second later. Tests therefore place
 * objects, run a frame, then read the door or the manager. Tables of cases reset the world before
 * each case, since the manager and its grid are shared.
 */
#include "Platform/Engine/Time.h"
#include "Scripts/Sim/SimTexts.h"
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"
#include "tests/Scripts/Sim/DoorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST_F(DoorTest, AFigureTouchingOnlyAFaceOpensTheDoorAndOneStepAwayDoesNot) {
    // The door's box spans x from 1 to 3; the figure's box is 0.6 wide. All stand in one cell.
    struct Case {
        float figureX;
        bool opens;
    };
    // The figure reaches 0.3 to each side. At 3.3 its edge is at 3.0, exactly on the door's face,
    // and counts as contact; at 3.31 it is at 3.01 and misses. On the other side 0.7 reaches 1.0,
    // while 0.69 stops at 0.99.
    for (Case c :
         {Case{3.3f, true}, Case{3.31f, false}, Case{0.7f, true}, Case{0.69f, false}, Case{2.0f, true}}) {
        // Without the reset, the doors and figures of earlier cases would stand in the same cell
        // and could open or block the result.
        engine::World::Reset();
        SimDoor* door = Door({2.0f, 0.0f, 0.0f});
        Figure({c.figureX, 0.0f, 0.0f});
        Frame();
        EXPECT_EQ(door->IsOpen(), c.opens) << c.figureX;
    }
}

TEST_F(DoorTest, ADoorClosesOneSecondAfterTheLastContactAndContactKeepsPushingItBack) {
    SimDoor* door = Door({0.0f, 0.0f, 0.0f});
    NavSplineAgent& figure = Figure({0.0f, 0.0f, 0.0f});
    Frame(0.25f);
    ASSERT_TRUE(door->IsOpen());
    const float opened = engine::Time::GetTime();
    EXPECT_FLOAT_EQ(door->GetCloseTime(), opened + 1.0f);
    // Eight frames of 0.25 make two seconds, twice the closing delay, so the door stays open only
    // because contact renews its close time.
    for (int i = 0; i < 8; ++i) {
        Frame(0.25f);
        EXPECT_FLOAT_EQ(door->GetCloseTime(), engine::Time::GetTime() + 1.0f)
            << "pushed back while in contact";
        EXPECT_TRUE(door->IsOpen());
    }
    const float lastContact = engine::Time::GetTime();
    figure.GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The margin of 1e-4 absorbs rounding in the summed time, so the loop stops at the frame that
    // reaches the close time: open at +0.25, +0.5 and +0.75, closed at +1.0. The inner check
    // leaves out that last frame.
    while (engine::Time::GetTime() < lastContact + 1.0f - 1e-4f) {
        Frame(0.25f);
        if (engine::Time::GetTime() < lastContact + 1.0f - 1e-4f) {
            EXPECT_TRUE(door->IsOpen()) << engine::Time::GetTime();
        }
    }
    EXPECT_FALSE(door->IsOpen()) << "closed on its first update at or after the close time";
    // The manager's entry must let go of the door as well, not just the door close itself.
    EXPECT_TRUE(Manager().GetAgents().front().TriggerDoors.empty());
}

TEST_F(DoorTest, TheCellAheadComesFromTheForwardRoundedHalvesToEven) {
    struct Case {
        glm::vec3 forward;
        // The second component counts cells along z, not y.
        glm::ivec2 ahead;
    };
    // Each axis is rounded by itself: 0.7 gives 1, 0.51 gives 1, -0.2 gives 0. An exact 0.5 or
    // -0.5 goes to the even 0, so a forward of (0.5, 0.5) points at the figure's own cell.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, {1, 0}},   {{0.7f, 0.0f, 0.7f}, {1, 1}},    {{0.5f, 0.0f, 0.5f}, {0, 0}},
        {{-0.5f, 0.0f, 0.51f}, {0, 1}}, {{-0.7f, 0.0f, -0.2f}, {-1, 0}}, {{0.0f, 0.0f, -1.0f}, {0, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimDoorManager::AheadOffset(c.forward), c.ahead) << c.forward.x << "," << c.forward.z;
}

TEST_F(DoorTest, AFigureSeesItsOwnCellAndTheOneAheadOnly) {
    // The figure stands at the corner of cell (4, 5), x in [-1, 5), z in [0, 6). Each door is
    // filed in a neighbouring cell but its box reaches over the figure.
    const glm::vec3 at{4.9f, 0.0f, 5.9f};
    struct Case {
        glm::vec3 forward;
        int opened; // index into cells below
    };
    const glm::ivec2 cells[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}};
    // The diagonal forward has about 0.71 on each axis once normalised, and both round to 1. It
    // therefore reaches cell (1, 1) and neither of the cells beside it.
    const Case cases[] = {{{1, 0, 0}, 1}, {{1, 0, 1}, 2}, {{0, 0, 1}, 3}, {{-1, 0, 0}, 4}};
    for (const Case& c : cases) {
        engine::World::Reset();
        std::vector<SimDoor*> doors;
        for (glm::ivec2 cell : cells) {
            // Cells are 6 wide and the grid starts at (-25, -30); the extra 0.5 puts the door just
            // inside its cell. For offset (1, 0), x is -25 + 30 + 0.5 = 5.5 and z is -30 + 30 +
            // 0.5 = 0.5. As all the boxes are centred on the figure, only the filing cell can tell
            // the doors apart.
            const glm::vec3 filed{-25.0f + 6.0f * static_cast<float>(4 + cell.x) + 0.5f, 0.0f,
                                  -30.0f + 6.0f * static_cast<float>(5 + cell.y) + 0.5f};
            doors.push_back(Door(filed, at, glm::vec3(1.0f)));
        }
        NavSplineAgent& figure = Figure(at);
        figure.GetTransform()->LookAt(at + c.forward);
        Frame();
        // Door 0 is filed in the figure's own cell and so opens whatever the direction.
        for (size_t i = 0; i < doors.size(); ++i)
            EXPECT_EQ(doors[i]->IsOpen(), i == 0 || static_cast<int>(i) == c.opened)
                << "forward " << c.forward.x << "," << c.forward.z << " door " << i;
    }
}

TEST_F(DoorTest, PositionsOutsideTheGridAreNeverFiledOpenedOrForced) {
    struct Case {
        glm::vec3 position;
        bool filed;
    };
    // The grid covers x from -25 up to but not including 29, and z from -30 up to but not
    // including 30, that is 9 by 10 cells of 6. The lower edges belong to it, the upper ones do
    // not, and height plays no part, as the case with y = 7 shows.
    const Case cases[] = {{{29.0f, 0.0f, 0.0f}, false},   {{0.0f, 0.0f, 30.0f}, false},
                          {{-25.01f, 0.0f, 0.0f}, false}, {{0.0f, 0.0f, -30.01f}, false},
                          {{28.99f, 0.0f, 29.99f}, true}, {{-25.0f, 7.0f, -30.0f}, true}};
    for (const Case& c : cases) {
        engine::World::Reset();
        SimDoor* door = Door(c.position);
        Figure(c.position);
        Frame();
        EXPECT_EQ(door->IsOpen(), c.filed) << c.position.x << "," << c.position.z;
        int x = 0, z = 0;
        Manager().GetGridIndex(c.position, x, z);
        const auto* cell = Manager().GetCellByIndex(x, z);
        EXPECT_EQ(cell != nullptr && cell->Doors.size() == 1, c.filed);
        // Forcing goes through the filed doors, so a door outside the grid is neither opened nor
        // marked as forced.
        Manager().ForceOpenAllDoors(true);
        EXPECT_EQ(door->IsOpen(), c.filed);
        EXPECT_EQ(door->IsForced(), c.filed);
    }
    int x = 0, z = 0;
    // (29 + 25) / 6 = 9, one past the last column, 8. Callers rely on GetCellByIndex returning
    // null for such an index.
    Manager().GetGridIndex({29.0f, 0.0f, -30.0f}, x, z);
    EXPECT_EQ(x, 9) << "the index itself is not range-checked";
    EXPECT_EQ(z, 0);
}

TEST_F(DoorTest, AStandingFigureKeepsTheDoorsItHoldsButOpensNoNewOnes) {
    SimDoor* first = Door({0.0f, 0.0f, 0.0f});
    NavSplineAgent& figure = Figure({0.0f, 0.0f, 0.0f});
    Frame();
    ASSERT_TRUE(first->IsOpen());
    Manager().SetIgnoreNoMoving(figure.GetTransform(), false);
    SimDoor* second = Door({1.0f, 0.0f, 0.0f});
    // Fifteen frames of 0.1 last longer than the one-second delay, so the first door would have
    // closed if the standing figure had stopped renewing it.
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_TRUE(first->IsOpen()) << "still held while touching";
    EXPECT_FALSE(second->IsOpen()) << "a standing figure opens nothing new";
    Manager().SetIgnoreNoMoving(figure.GetTransform(), true);
    Frame();
    EXPECT_TRUE(second->IsOpen());
}

TEST_F(DoorTest, AnOpenDoorAnswersASecondTestInTheSameFrameWithoutTestingAgain) {
    SimDoor* door = Door({0.0f, 0.0f, 0.0f});
    Frame();
    const engine::Bounds touching({0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    const engine::Bounds far({50.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    // The door is still closed here, so the box is really tested and a miss returns false. After
    // the touching box opens it, the far box gets true in the same frame without a test.
    EXPECT_FALSE(door->CheckTrigger(far));
    EXPECT_TRUE(door->CheckTrigger(touching));
    const float closeTime = door->GetCloseTime();
    EXPECT_TRUE(door->CheckTrigger(far)) << "same frame";
    Frame();
    EXPECT_FALSE(door->CheckTrigger(far)) << "next frame tests again";
    // A miss leaves the close time as the last contact set it.
    EXPECT_FLOAT_EQ(door->GetCloseTime(), closeTime);
}

TEST_F(DoorTest, FilingAndAgentEntriesFollowTheirSetSemantics) {
    SimDoor* door = Door({0.0f, 0.0f, 0.0f});
    // The door was already filed when its component was added, so this second call must change
    // nothing.
    Manager().AddDoor(door, door->GetStoredPosition());
    int x = 0, z = 0;
    Manager().GetGridIndex({0.0f, 0.0f, 0.0f}, x, z);
    EXPECT_EQ(Manager().GetCellByIndex(x, z)->Doors.size(), 1u) << "a door is filed once per cell";

    NavSplineAgent& figure = Figure({20.0f, 0.0f, 20.0f});
    // Agents, unlike doors, may be registered twice: the same figure now has two entries, and the
    // new one starts with the flag off. That difference identifies which entry RemoveAgent takes
    // below.
    Manager().AddAgent(&figure);
    ASSERT_EQ(Manager().GetAgents().size(), 2u);
    EXPECT_TRUE(Manager().GetAgents().front().IgnoreNoMoving);
    EXPECT_FALSE(Manager().GetAgents().back().IgnoreNoMoving);
    Manager().RemoveAgent(&figure);
    ASSERT_EQ(Manager().GetAgents().size(), 1u);
    EXPECT_FALSE(Manager().GetAgents().front().IgnoreNoMoving) << "only the first entry went";

    // Not remembered for a later registration.
    auto* later = engine::SceneObject::Create("Later");
    // No entry exists for this transform yet, so the call has nothing to set; the flag has to be
    // set after AddAgent.
    Manager().SetIgnoreNoMoving(&later->GetTransform(), true);
    agents.push_back(std::make_shared<NavSplineAgent>("town", &later->GetTransform(), nullptr));
    Manager().AddAgent(agents.back().get());
    EXPECT_FALSE(Manager().GetAgents().back().IgnoreNoMoving);
}

TEST_F(DoorTest, AMovedDoorIsFiledAgainUnderItsNewCellOnItsNextUpdate) {
    SimDoor* door = Door({0.0f, 0.0f, 0.0f});
    Frame();
    int x = 0, z = 0;
    // Moving the transform does not touch the grid. The old cell keeps the door until the door's
    // next update, which the counts before and after the frame show.
    door->GetTransform().SetPosition({20.0f, 0.0f, 20.0f});
    Manager().GetGridIndex({0.0f, 0.0f, 0.0f}, x, z);
    EXPECT_EQ(Manager().GetCellByIndex(x, z)->Doors.size(), 1u);
    Frame();
    EXPECT_TRUE(Manager().GetCellByIndex(x, z)->Doors.empty());
    Manager().GetGridIndex({20.0f, 0.0f, 20.0f}, x, z);
    EXPECT_EQ(Manager().GetCellByIndex(x, z)->Doors.size(), 1u);
    // A figure at the new place confirms that the door can be found through its new cell.
    Figure({20.0f, 0.0f, 20.0f});
    Frame();
    EXPECT_TRUE(door->IsOpen());
}

TEST_F(DoorTest, ForcingAllDoorsOpensThemAndStopsTheFiguresUntilCleared) {
    SimDoor* plain = Door({0.0f, 0.0f, 0.0f});
    SimDoor* stubborn = Door({10.0f, 0.0f, 0.0f});
    stubborn->IgnoreForceOpen = true;
    // This figure touches the stubborn door, but no frame has run yet, so the door is still closed
    // when forcing begins.
    Figure({10.0f, 0.0f, 0.0f});
    Manager().ForceOpenAllDoors(true);
    EXPECT_TRUE(plain->IsOpen());
    EXPECT_FALSE(stubborn->IsOpen()) << "ignores force-open";
    // Twenty frames of 0.1 are two seconds, enough for an unforced door to pass its close time.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_TRUE(plain->IsOpen()) << "forced doors do not close";
    EXPECT_FALSE(stubborn->IsOpen()) << "figures are not tested while all are forced";
    Manager().ForceOpenAllDoors(false);
    EXPECT_TRUE(plain->IsOpen()) << "clearing closes nothing at once";
    // One frame does both: the plain door closes on its own update, and the manager tests the
    // figure again and opens the stubborn door.
    Frame();
    EXPECT_FALSE(plain->IsOpen()) << "its close time lay in the past";
    EXPECT_TRUE(stubborn->IsOpen()) << "figure tests resumed";
}

TEST_F(DoorTest, DestroyedDoorsAndAgentsAreDroppedFromTheEntries) {
    SimDoor* door = Door({0.0f, 0.0f, 0.0f});
    Figure({0.0f, 0.0f, 0.0f});
    Figure({0.5f, 0.0f, 0.0f});
    Frame();
    ASSERT_EQ(Manager().GetAgents().front().TriggerDoors.size(), 1u);
    // The first figure's entry still lists this door, so the manager has to drop a destroyed door
    // from the entry by itself.
    engine::Object::Destroy(&door->GetSceneObject());
    // Releases the second agent without calling RemoveAgent; its entry must disappear all the
    // same.
    agents.pop_back();
    Frame();
    Frame();
    ASSERT_EQ(Manager().GetAgents().size(), 1u);
    EXPECT_TRUE(Manager().GetAgents().front().TriggerDoors.empty());
}

TEST_F(DoorTest, AManagerPlacedInASceneIsFoundAndEndsWithItsScene) {
    auto* object = engine::SceneObject::Create("Doors");
    auto* placed = object->AddComponent<SimDoorManager>();
    // Instance returns the placed manager instead of creating one. It is not persistent, so it
    // does not outlive the scene it was placed in.
    EXPECT_EQ(SimDoorManager::Instance(), placed);
    EXPECT_FALSE(object->IsPersistent());
    // (8, 9) is the last cell of the 9 by 10 grid and starts empty; column 9 lies outside and
    // gives null.
    EXPECT_EQ(placed->GetCellByIndex(8, 9)->Doors.size(), 0u);
    EXPECT_EQ(placed->GetCellByIndex(9, 0), nullptr);
}

// Uses the skinning fixture for its animation asset and model helper, so the helpers of DoorTest
// are not available here.
class SkinnedDoorTest : public SkinningTest {};

TEST_F(SkinnedDoorTest, ADoorPlaysItsRestOpenAndCloseClips) {
    namespace texts = sim_texts;
    // The clips have to be in the asset before the door is added, because the door starts its rest
    // clip at once, before a frame has run.
    for (auto name : {texts::kClipRest, texts::kClipOpen, texts::kClipClose})
        SkinningAsset::AddClip(*anim, std::string(name), 1.0f, 10, GPUSkinningWrapMode::Once);
    GPUSkinningPlayerComponent* model = Model(anim, "Door");
    model->GetSceneObject().AddComponent<physics::BoxCollider>();
    SimDoor* door = model->GetSceneObject().AddComponent<SimDoor>();
    GPUSkinningPlayer& player = *model->GetPlayer();
    EXPECT_EQ(player.GetPlayingClipName(), texts::kClipRest);
    door->ForceOpen(true);
    EXPECT_EQ(player.GetPlayingClipName(), texts::kClipOpen);
    // Clearing the force does not close the door; the frame that follows does, and that is when
    // the close clip starts.
    door->ForceOpen(false);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(player.GetPlayingClipName(), texts::kClipClose);
    EXPECT_FALSE(door->IsOpen());
}

} // namespace
