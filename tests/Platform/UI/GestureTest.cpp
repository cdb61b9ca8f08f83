/*
 * Drives swipe and pinch gestures with simulated touches, frame by frame, and checks their events
 * and measurements. A gesture is created on a host component, follows touches that begin there and
 * reports points in the host's space. Listeners write each event to the journal as
 * name:event#touch, so both the order and the finger behind each event can be compared. The host
 * disposes its gestures along with itself.
 */
#include "Platform/Engine/Ref.h"
#include "Platform/UI/PinchGesture.h"
#include "Platform/UI/SwipeGesture.h"
#include "Platform/UI/UITexts.h"
#include "tests/Platform/UI/StageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ui::test::StageTest;
using Phase = engine::TouchPhase;
namespace texts = ui::texts;
using Journal = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

class Gestures : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The host's corner is at 100, 100, so at scale 1 a local point is the stage point minus
        // 100.
        host = Panel("host", 100, 100, 800, 500);
    }
    // The plain pointer is valid only until the gesture or its host is disposed.
    ui::SwipeGesture* Swipe() {
        auto* swipe = ui::Gesture::Create<ui::SwipeGesture>(*host);
        for (auto type : {texts::EventSwipeBegin, texts::EventSwipeMove, texts::EventSwipeEnd})
            Listen(*swipe, "swipe", type);
        return swipe;
    }

    std::shared_ptr<ui::GComponent> host;
};

TEST_F(Gestures, ASwipeFollowsItsTouchInTheHostsSpaceAndStartsAtTheDragThreshold) {
    auto* swipe = Swipe();
    Press({200, 200});
    EXPECT_TRUE(swipe->IsTouchBegan());
    EXPECT_EQ(swipe->GetStartPoint(), glm::vec2(100, 100));
    // With a mouse the threshold is 5 pixels on x or y of the latest move.
    Drag({204, 204});
    // The finger is now 8 pixels from the press, but this move was only 4, so the swipe does not
    // start.
    Drag({208, 208});
    EXPECT_FALSE(swipe->IsStarted());
    EXPECT_TRUE(journal.empty());
    Drag({213, 208});
    EXPECT_TRUE(swipe->IsStarted());
    Drag({213, 210});
    Release({213, 211});
    // The move of 5 pixels that starts the swipe reports both begin and move.
    EXPECT_EQ(journal, (Journal{"swipe:onBegin#0", "swipe:onMove#0", "swipe:onMove#0", "swipe:onEnd#0"}));
    // Position is the whole way from the press, 213 - 200 and 211 - 200, including the part before
    // the threshold. The last point stays at the last move and leaves out the release.
    EXPECT_EQ(swipe->GetPosition(), glm::vec2(13, 11));
    EXPECT_EQ(swipe->GetLastPoint(), glm::vec2(113, 110));
    EXPECT_FALSE(swipe->IsStarted());
    EXPECT_FALSE(swipe->IsTouchBegan());

    // On a touch screen the drag sensitivity decides.
    journal.clear();
    stage().SetTouchScreen(true);
    stage().SetDragSensitivity(8.0f);
    Press({200, 200});
    Drag({207, 200});
    EXPECT_FALSE(swipe->IsStarted());
    // 215 - 207 = 8 reaches the sensitivity, where the 7 before fell short.
    Drag({215, 200});
    EXPECT_TRUE(swipe->IsStarted());
}

TEST_F(Gestures, SwipeVelocityBlendsEachSampleAndDecaysAfterAPause) {
    auto* swipe = Swipe();
    Press({200, 200});
    Drag({210, 200});
    // 600 px/s blended with weight 10 × dt = 1/6.
    EXPECT_NEAR(swipe->GetVelocity().x, 100.0f, 0.01f);
    Drag({220, 200});
    // The second sample closes a sixth of the gap from 100 to 600, giving about 183.3.
    EXPECT_NEAR(swipe->GetVelocity().x, 100.0f + 500.0f / 6.0f, 0.01f);
    const float beforePause = swipe->GetVelocity().x;
    // Four frames without a move: the next one comes five frames after the last, k = 4.
    for (int i = 0; i < 4; ++i)
        Frame({At(0, {220, 200}, Phase::Stationary)});
    Drag({230, 200});
    // The old velocity is first decayed by 0.833 to the power 4, from 183.3 to about 88.3, and
    // then blended with the new 600 to about 173.6.
    const float decayed = beforePause * std::pow(0.833f, 4.0f);
    EXPECT_NEAR(swipe->GetVelocity().x, decayed + (600.0f - decayed) / 6.0f, 0.05f);
    // A pause of one frame (k = 0) leaves it alone at the release.
    const float atRelease = swipe->GetVelocity().x;
    Release({230, 200});
    EXPECT_NEAR(swipe->GetVelocity().x, atRelease, 0.01f);
    EXPECT_EQ(swipe->GetVelocity().y, 0.0f);
}

TEST_F(Gestures, SnappingRoundsDeltasHalfToEvenAndSkipsEmptyMoves) {
    auto* swipe = Swipe();
    swipe->SetSnapping(true);
    // At scale 4 a stage pixel is a quarter of a local unit, which produces the halves that the
    // rounding is tested on.
    host->SetScale(4.0f, 4.0f);
    Press({100, 100});
    // 10 stage pixels are 2.5 local units: rounded to 2; the next 2.5 (from 2.5 to 5.0) is 2 again.
    Drag({110, 100});
    EXPECT_EQ(swipe->GetDelta(), glm::vec2(2, 0));
    Drag({120, 100});
    // Position adds up the rounded deltas, 2 + 2, and so falls behind the finger, which is at 5.
    EXPECT_EQ(swipe->GetPosition(), glm::vec2(4, 0));
    // Less than half a unit snaps to nothing: no move is taken.
    Drag({121, 100});
    // One pixel is 0.25 units. Had the move been taken, the last point would be 5.25.
    EXPECT_EQ(swipe->GetLastPoint(), glm::vec2(5, 0));
}

TEST_F(Gestures, ASecondFingerFreezesTheSwipeAndAnotherTouchIsNotFollowed) {
    auto* swipe = Swipe();
    Frame({At(0, {200, 200}, Phase::Began)});
    Frame({At(0, {220, 200}, Phase::Moved)});
    Frame({At(0, {220, 200}, Phase::Stationary), At(1, {400, 400}, Phase::Began)});
    // Both fingers move, but while two are down the position stays at 20.
    Frame({At(0, {260, 200}, Phase::Moved), At(1, {450, 400}, Phase::Moved)});
    EXPECT_EQ(swipe->GetPosition(), glm::vec2(20, 0));
    Frame({At(0, {260, 200}, Phase::Stationary)});
    Frame({At(0, {270, 200}, Phase::Moved)});
    // With one finger left, the next move covers everything since the last one taken: 20 + (270 -
    // 220) = 70.
    EXPECT_EQ(swipe->GetPosition(), glm::vec2(70, 0));
    EXPECT_EQ(journal, (Journal{"swipe:onBegin#0", "swipe:onMove#0", "swipe:onMove#0"}));
}

TEST_F(Gestures, PinchScaleIsTheFingerDistanceOverTheDistanceAtItsBegin) {
    auto* pinch = ui::Gesture::Create<ui::PinchGesture>(*host);
    for (auto type : {texts::EventPinchBegin, texts::EventPinchAction, texts::EventPinchEnd})
        Listen(*pinch, "pinch", type);
    std::vector<float> scales;
    pinch->AddEventListener(std::string(texts::EventPinchAction),
                            [&](ui::EventContext&) { scales.push_back(pinch->GetScale()); });

    Frame({At(0, {300, 300}, Phase::Began)});
    EXPECT_FALSE(pinch->IsStarted());
    // The second finger starts the pinch and fixes the base distance at 400 - 300 = 100.
    Frame({At(0, {300, 300}, Phase::Stationary), At(1, {400, 300}, Phase::Began)});
    EXPECT_TRUE(pinch->IsStarted());
    Frame({At(0, {300, 300}, Phase::Stationary), At(1, {500, 300}, Phase::Moved)});
    Frame({At(0, {250, 300}, Phase::Moved), At(1, {500, 300}, Phase::Stationary)});
    // Delta is the change of scale since the previous action, 2.5 - 2.0.
    EXPECT_FLOAT_EQ(pinch->GetDelta(), 0.5f);
    Frame({At(0, {250, 300}, Phase::Stationary), At(1, {300, 300}, Phase::Moved)});
    Frame({At(0, {250, 300}, Phase::Ended), At(1, {300, 300}, Phase::Stationary)});
    EXPECT_FALSE(pinch->IsStarted());

    // The distances 200, 250 and 50 are each divided by the 100 at the begin, not by the distance
    // before.
    EXPECT_EQ(scales, (std::vector<float>{2.0f, 2.5f, 0.5f}));
    // The number is the finger that caused the event: the second begins the pinch, and lifting the
    // first ends it.
    EXPECT_EQ(journal, (Journal{"pinch:onBegin#1", "pinch:onAction#1", "pinch:onAction#0", "pinch:onAction#1",
                                "pinch:onEnd#0"}));
}

TEST_F(Gestures, DisabledOrDisposedGesturesHearNothingAndTheHostTakesThemAlong) {
    auto* swipe = Swipe();
    swipe->SetEnabled(false);
    Press({200, 200});
    Drag({240, 200});
    Release({240, 200});
    // A disabled gesture ignores the whole touch, from press to release.
    EXPECT_TRUE(journal.empty());

    swipe->SetEnabled(true);
    Press({200, 200});
    Drag({240, 200});
    // Disabling mid-swipe forgets it: no end arrives.
    swipe->SetEnabled(false);
    Release({240, 200});
    EXPECT_EQ(journal, (Journal{"swipe:onBegin#0", "swipe:onMove#0"}));
    EXPECT_FALSE(swipe->IsStarted());

    engine::Ref<ui::SwipeGesture> kept(swipe);
    swipe->Dispose();
    EXPECT_FALSE(kept);
    engine::Ref<ui::PinchGesture> pinch(ui::Gesture::Create<ui::PinchGesture>(*host));
    // The fixture still owns the host, so the object can be used below although it is disposed.
    host->Dispose();
    EXPECT_FALSE(pinch);
    // A disposed host takes no gesture.
    EXPECT_EQ(ui::Gesture::Create<ui::SwipeGesture>(*host), nullptr);
}

} // namespace
