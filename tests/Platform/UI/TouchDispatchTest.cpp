/*
 * Feeds synthetic touches and mouse input to the stage and checks which objects hear which events,
 * and in what order. ListenAll makes an object append label, event type and touch id to the
 * inherited journal, and the tests compare that journal as a whole, so a missing, extra or
 * reordered event fails as well. Press, Drag and Release each run one world frame with a single
 * touch of id 0, while Frame takes the full set of touches for that frame. State read inside a
 * listener shows the stage in the middle of a dispatch; state read after a frame shows it settled.
 */
#include "Platform/Engine/Input.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/UITexts.h"
#include "tests/Platform/UI/StageFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using ui::test::StageTest;
using Phase = engine::TouchPhase;
namespace texts = ui::texts;

using Journal = std::vector<std::string>;

class TouchDispatch : public StageTest {
protected:
    // An object that is passed here but stays absent from the journal heard none of these four
    // events. That is how the tests prove silence as well as delivery.
    void ListenAll(ui::EventDispatcher& dispatcher, const std::string& label) {
        for (auto type :
             {texts::EventTouchBegin, texts::EventTouchMove, texts::EventTouchEnd, texts::EventClick})
            Listen(dispatcher, label, type);
    }
};

TEST_F(TouchDispatch, ATouchThatBeginsOnUIAndEndsOverTheSceneIsNoClick) {
    auto window = Panel("window", 100, 100, 200, 200);
    auto button = Panel<ui::GImage>("button", 10, 10, 50, 50, window.get());
    ListenAll(*button, "button");
    ListenAll(*window, "window");
    ListenAll(stage(), "stage");
    std::vector<bool> onUI;
    // These two listeners sample IsTouchOnUI while the event is being dispatched. The begin over
    // the button gives true, and the end over the bare scene gives false even though the button is
    // still the first to hear it.
    stage().AddEventListener(std::string(texts::EventTouchBegin),
                             [&](ui::EventContext&) { onUI.push_back(stage().IsTouchOnUI()); });
    stage().AddEventListener(std::string(texts::EventTouchEnd),
                             [&](ui::EventContext&) { onUI.push_back(stage().IsTouchOnUI()); });

    // The button sits at (10, 10) inside a window at (100, 100), so on the stage it covers (110,
    // 110) to (160, 160) and this point hits it.
    Press({120, 120});
    EXPECT_EQ(stage().GetTouchTarget(), button.get());
    EXPECT_EQ(stage().GetTouchCount(), 1);
    Release({900, 500});

    // Both events bubble from the button through the window to the stage. The end still starts at
    // the button where the touch began, but no onClick follows because the finger came up
    // elsewhere.
    EXPECT_EQ(journal, (Journal{"button:onTouchBegin#0", "window:onTouchBegin#0", "stage:onTouchBegin#0",
                                "button:onTouchEnd#0", "window:onTouchEnd#0", "stage:onTouchEnd#0"}));
    EXPECT_EQ(onUI, (std::vector<bool>{true, false}));
    // Once the touch has ended, the target is whatever lies under the last position, here the
    // root.
    EXPECT_EQ(stage().GetTouchTarget(), &root());
    EXPECT_EQ(stage().GetTouchCount(), 0);

    // A tap on the scene is a click of the root, which the stage hears.
    journal.clear();
    Press({900, 500});
    Release({900, 500});
    EXPECT_EQ(journal, (Journal{"stage:onTouchBegin#0", "stage:onTouchEnd#0", "stage:onClick#0"}));
}

TEST_F(TouchDispatch, HitTestTakesTheTopmostVisibleTouchableObjectAndSeesThroughComponents) {
    // The images overlap from 50 to 100 on both axes, and the later one is on top. The holder
    // covers both but is not opaque and its only child is hidden, so it must not catch any of the
    // first hits.
    auto back = Panel<ui::GImage>("back", 0, 0, 100, 100);
    auto front = Panel<ui::GImage>("front", 50, 50, 100, 100);
    auto holder = Panel("holder", 0, 0, 400, 400);
    holder->SetOpaque(false);
    auto hidden = Panel<ui::GImage>("hidden", 0, 0, 400, 400, holder.get());
    hidden->SetVisible(false);

    EXPECT_EQ(stage().HitTest({75, 75}), front.get());
    EXPECT_EQ(stage().HitTest({25, 25}), back.get());
    // An untouchable object is skipped, not treated as a blocker: the same point now falls through
    // to the image beneath.
    front->SetTouchable(false);
    EXPECT_EQ(stage().HitTest({75, 75}), back.get());
    // A component without a hit child lets the touch through unless it is opaque.
    EXPECT_EQ(stage().HitTest({300, 300}), &root());
    holder->SetOpaque(true);
    EXPECT_EQ(stage().HitTest({300, 300}), holder.get());
    // The root's content scale maps stage pixels to design units.
    holder->SetOpaque(false);
    // At factor 2, stage point (150, 150) becomes (75, 75) in design units, where the front image
    // is still untouchable and the back one is hit. Point (250, 250) becomes (125, 125), which
    // lies outside the back image, so the root is left.
    root().SetContentScaleFactor(2.0f);
    EXPECT_EQ(stage().HitTest({150, 150}), back.get());
    EXPECT_EQ(stage().HitTest({250, 250}), &root());
}

TEST_F(TouchDispatch, TwoFingersAreCountedAndEachDrivesOnlyItsOwnCaptures) {
    auto left = Panel("left", 0, 0, 100, 100);
    auto right = Panel("right", 500, 0, 100, 100);
    for (auto* panel : {left.get(), right.get()}) {
        // Without the capture the panels would hear no moves. Each one captures only the touch
        // whose begin it handles, which ties finger 3 to the left panel and finger 7 to the right.
        panel->AddEventListener(std::string(texts::EventTouchBegin),
                                [](ui::EventContext& context) { context.CaptureTouch(); });
        Listen(*panel, panel->GetName(), texts::EventTouchMove);
        Listen(*panel, panel->GetName(), texts::EventTouchEnd);
    }
    std::vector<int> counts;
    stage().AddEventListener(std::string(texts::EventTouchBegin),
                             [&](ui::EventContext&) { counts.push_back(stage().GetTouchCount()); });

    Frame({At(3, {10, 10}, Phase::Began)});
    // A frame must list each finger that is still down. Finger 3 has not moved, but leaving it out
    // would end its touch.
    Frame({At(3, {10, 10}, Phase::Stationary), At(7, {510, 10}, Phase::Began)});
    EXPECT_EQ(stage().GetTouchCount(), 2);
    Frame({At(3, {20, 10}, Phase::Moved), At(7, {510, 10}, Phase::Stationary)});
    Frame({At(3, {20, 10}, Phase::Stationary), At(7, {530, 30}, Phase::Moved)});
    EXPECT_EQ(stage().GetTouchPosition(7), glm::vec2(530, 30));
    Frame({At(7, {530, 30}, Phase::Ended)});

    // The count already includes the new touch when its begin is dispatched, hence 1 and then 2.
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    // Finger 3 is no longer reported: it ends after the reported ones, where it was last seen.
    EXPECT_EQ(journal, (Journal{"left:onTouchMove#3", "right:onTouchMove#7", "right:onTouchEnd#7",
                                "left:onTouchEnd#3"}));
    EXPECT_EQ(stage().GetTouchCount(), 0);
}

TEST_F(TouchDispatch, ACapturingListenerKeepsTheMovesAndTheEndWhereverTheFingerGoes) {
    auto area = Panel("area", 0, 0, 100, 100);
    auto child = Panel<ui::GImage>("child", 0, 0, 50, 50, area.get());
    auto other = Panel("other", 600, 0, 100, 100);
    area->AddEventListener(std::string(texts::EventTouchBegin),
                           [](ui::EventContext& context) { context.CaptureTouch(); });
    ListenAll(*area, "area");
    ListenAll(*child, "child");
    ListenAll(*other, "other");

    Press({10, 10});
    // This point lies inside the other panel, which nevertheless stays silent for both the move
    // and the end.
    Drag({650, 50});
    Release({650, 50});

    // The child did not capture: it gets no move, but the end as the touch's target.
    EXPECT_EQ(journal, (Journal{"child:onTouchBegin#0", "area:onTouchBegin#0", "area:onTouchMove#0",
                                "child:onTouchEnd#0", "area:onTouchEnd#0"}));
}

TEST_F(TouchDispatch, ListenersRemovedDuringADispatchAndDisposedObjectsReceiveNothing) {
    auto window = Panel("window", 0, 0, 200, 200);
    auto button = Panel<ui::GImage>("button", 0, 0, 50, 50, window.get());
    // Captured by reference, since the id is only known after the listener that uses it has been
    // registered.
    ui::EventDispatcher::ListenerId late = 0;
    stage().AddEventListener(std::string(texts::EventTouchBegin), [&](ui::EventContext&) {
        journal.push_back("first");
        stage().RemoveEventListener(std::string(texts::EventTouchBegin), late);
    });
    late = stage().AddEventListener(std::string(texts::EventTouchBegin),
                                    [&](ui::EventContext&) { journal.push_back("removed"); });
    // The button hears the begin before its parent does, so the window is disposed before the
    // event bubbles up to it and its own listeners record nothing. The stage is still reached.
    button->AddEventListener(std::string(texts::EventTouchBegin),
                             [&](ui::EventContext&) { window->Dispose(); });
    ListenAll(*window, "window");

    Press({10, 10});
    Release({10, 10});
    // The second stage listener was removed by the first within the same dispatch, so it is
    // skipped at once and not just from the next event on.
    EXPECT_EQ(journal, (Journal{"first"}));
    EXPECT_EQ(root().NumChildren(), 0);
}

TEST_F(TouchDispatch, ADragLongerThanTheCancelDistanceIsNoClick) {
    struct Case {
        float distance;
        bool click;
    };
    // The limit is inclusive: a drag of 50 pixels still clicks and one of 51 does not.
    for (const Case& c : {Case{0, true}, Case{30, true}, Case{50, true}, Case{51, false}, Case{120, false}}) {
        SCOPED_TRACE(c.distance);
        auto area = Panel("area", 0, 0, 400, 400);
        int clicks = 0;
        int stageClicks = 0;
        area->AddEventListener(std::string(texts::EventClick), [&](ui::EventContext&) { ++clicks; });
        const auto id = stage().AddEventListener(std::string(texts::EventClick),
                                                 [&](ui::EventContext&) { ++stageClicks; });
        Press({10, 10});
        Drag({10 + c.distance, 10});
        // Coming back does not undo the cancel.
        Drag({10, 10});
        Release({10, 10});
        EXPECT_EQ(clicks, c.click ? 1 : 0);
        EXPECT_EQ(stageClicks, clicks);
        // The stage outlives this pass of the loop but the counter captured by the listener does
        // not, so the listener has to go before the next case.
        stage().RemoveEventListener(std::string(texts::EventClick), id);
        area->Dispose();
    }
}

TEST_F(TouchDispatch, TheMouseIsTouchZeroAndItsWheelCarriesTheDelta) {
    auto area = Panel("area", 0, 0, 100, 100);
    ListenAll(*area, "area");
    float wheel = 0.0f;
    glm::vec2 wheelAt{0.0f};
    area->AddEventListener(std::string(texts::EventMouseWheel), [&](ui::EventContext& context) {
        wheel = context.inputEvent->mouseWheelDelta;
        wheelAt = context.inputEvent->position;
    });
    bool stageWheel = false;
    stage().AddEventListener(std::string(texts::EventMouseWheel),
                             [&](ui::EventContext&) { stageWheel = true; });

    // The engine's mouse position has y up. Flipping y twice gives the same point back, so
    // ScreenToStage also turns a stage point into a screen point.
    engine::Input::SetMousePosition(stage().ScreenToStage({20, 20}));
    engine::Input::PressMouseButton(0);
    engine::World::RunFrame(0.016f);
    engine::Input::SetMousePosition(stage().ScreenToStage({25, 20}));
    engine::World::RunFrame(0.016f);
    engine::Input::ReleaseMouseButton(0);
    engine::World::RunFrame(0.016f);
    // No move is recorded because the area did not capture the touch. The 5 pixels travelled stay
    // well under the cancel distance, so the release is a click.
    EXPECT_EQ(journal, (Journal{"area:onTouchBegin#0", "area:onTouchEnd#0", "area:onClick#0"}));

    engine::Input::SetMouseScrollDelta({0.0f, 2.0f});
    engine::World::RunFrame(0.016f);
    // The wheel delta has the opposite sign to the engine's scroll: 2 up arrives as -2.
    EXPECT_FLOAT_EQ(wheel, -2.0f);
    EXPECT_EQ(wheelAt, glm::vec2(25, 20));
    EXPECT_TRUE(stageWheel);
    EXPECT_TRUE(stage().IsTouchOnUI());
}

TEST_F(TouchDispatch, ReportsWithoutAFinitePositionMoveNothing) {
    auto area = Panel("area", 0, 0, 400, 400);
    ListenAll(*area, "area");
    int wheels = 0;
    stage().AddEventListener(std::string(texts::EventMouseWheel), [&](ui::EventContext&) { ++wheels; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // The touch begins once it is somewhere.
    Press({nan, 10});
    EXPECT_EQ(stage().GetTouchCount(), 0);
    Press({10, 10});
    Drag({inf, 10});
    Drag({nan, nan});
    EXPECT_EQ(stage().GetTouchPosition(0), glm::vec2(10, 10));
    // It ends where it was last seen: a tap.
    Release({nan, nan});
    // Had the infinite move been taken as a position, its distance would have cancelled the click.
    EXPECT_EQ(journal, (Journal{"area:onTouchBegin#0", "area:onTouchEnd#0", "area:onClick#0"}));
    EXPECT_EQ(stage().GetTouchPosition(), glm::vec2(10, 10));

    // With y up on a stage 720 high, this is stage point (10, 20), which is over the area. The
    // wheel events are therefore missing because of their deltas, not for want of a target.
    engine::Input::SetMousePosition({10, 700});
    for (float delta : {nan, inf}) {
        engine::Input::SetMouseScrollDelta({0.0f, delta});
        engine::World::RunFrame(0.016f);
    }
    EXPECT_EQ(wheels, 0);
}

TEST_F(TouchDispatch, ObjectsHearWhenTheyJoinAndLeaveTheStage) {
    auto window = std::make_shared<ui::GComponent>();
    auto child = std::make_shared<ui::GImage>();
    window->AddChild(child);
    Listen(*window, "window", texts::EventAddedToStage);
    Listen(*child, "child", texts::EventAddedToStage);
    Listen(*child, "child", texts::EventRemovedFromStage);
    EXPECT_FALSE(child->IsOnStage());
    root().AddChild(window);
    EXPECT_TRUE(child->IsOnStage());
    window->RemoveChild(child.get());
    EXPECT_FALSE(child->IsOnStage());
    window->AddChild(child);
    window->Dispose();
    // The parent hears that it joined before its child does. Disposing the window also takes the
    // child off the stage, which gives the last entry.
    EXPECT_EQ(journal, (Journal{"window:onAddedToStage", "child:onAddedToStage", "child:onRemovedFromStage",
                                "child:onAddedToStage", "child:onRemovedFromStage"}));
}

} // namespace
