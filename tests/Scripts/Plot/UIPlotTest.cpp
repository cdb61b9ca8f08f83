/*
 * Covers the overlay that lies over a cut-scene, with its skip button, dialogs and touch blocker,
 * and a panel that follows a scene object. The overlay takes its children from the package in
 * PlotFixture and chooses its click handler when it starts, so several tests turn on whether
 * something was set before or after EnableInNextFrame. Missing children or a missing plot must
 * lead to log messages or to nothing at all.
 */
#include "Platform/Engine/Transform.h"
#include "Platform/UI/UIPanel.h"
#include "Scripts/Plot/UIFollow.h"
#include "tests/Scripts/Plot/PlotFixture.h"

namespace {

// Nine seconds, far longer than these tests run, so no timeline reaches its end by itself.
constexpr const char* kLong = R"({"tracks": [{"type": "LuaEventTrack", "clips": [
    {"start": 0, "duration": 9, "fields": {"FuncName": "Hello"}}]}]})";

TEST_F(PlotTest, TheSkipButtonSkipsUnlessAHandlerWasSetBeforeTheOverlayStarted) {
    Plot* plot = MakeCutscene(kLong);
    int custom = 0;
    // The overlay exists but has not started, so this handler takes the place of the one that
    // skips.
    Overlay()->OnSkipClickCustom = [&](ui::EventContext&) { ++custom; };
    EnableInNextFrame();
    // Child returns the general object type; the cast works because the package declares btnSkip
    // with the button control.
    dynamic_cast<ui::GButton*>(Child("btnSkip"))->FireClick();
    EXPECT_EQ(custom, 1);
    EXPECT_FALSE(plot->GetHasSkipped());
    engine::Object::DestroyImmediate(cut);

    plot = MakeCutscene(kLong);
    EnableInNextFrame();
    // Too late to be taken: the count stays at 1 and the click skips.
    Overlay()->OnSkipClickCustom = [&](ui::EventContext&) { ++custom; };
    dynamic_cast<ui::GButton*>(Child("btnSkip"))->FireClick();
    EXPECT_EQ(custom, 1);
    EXPECT_TRUE(plot->GetHasSkipped());
    engine::World::RunFrame(0.1f);
    // The first cut-scene was destroyed during its wait, before its timeline had played, so it
    // added no end event. The single one here comes from the skip.
    EXPECT_EQ(Heard(), "PlotEnd");
}

TEST_F(PlotTest, ASkipClickWithoutALivingPlotDoesNothing) {
    Plot* plot = MakeCutscene(kLong);
    EnableInNextFrame();
    UIPlot* overlay = Overlay();
    // Removes just the component; the overlay and its button live on and now hold a plot that is
    // gone.
    engine::Object::DestroyImmediate(plot);
    EXPECT_EQ(overlay->GetPlot(), nullptr);
    dynamic_cast<ui::GButton*>(Child("btnSkip"))->FireClick();
    engine::World::RunFrame(0.1f);

    // The other way to be without a plot: an explicit null instead of a destroyed object.
    overlay->SetPlot(nullptr);
    dynamic_cast<ui::GButton*>(Child("btnSkip"))->FireClick();
    EXPECT_EQ(Heard(), "");
}

TEST_F(PlotTest, DialogsLiveUnderTheContainerUntilRemoved) {
    MakeCutscene(kLong);
    EnableInNextFrame();
    UIPlot* overlay = Overlay();
    // The address names the package and then the item in it.
    ui::GObject* bubble = overlay->AddDialog("ui://Plot/Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetParent(), Child("dialogContainer"));
    overlay->RemoveDialog(bubble);
    EXPECT_EQ(dynamic_cast<ui::GComponent*>(Child("dialogContainer"))->NumChildren(), 0);

    EXPECT_EQ(overlay->AddDialog("ui://Plot/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the dialog ui://Plot/Nothing could not be created"));
    // Null is accepted, so a caller may pass on the result of a failed AddDialog unchecked.
    overlay->RemoveDialog(nullptr);

    EXPECT_TRUE(Child("touchBlocker")->IsVisible());
    overlay->SetIsTouchable(false);
    EXPECT_FALSE(Child("touchBlocker")->IsVisible());
}

TEST_F(PlotTest, AnOverlayWithoutItsChildrenLogsAndDoesNothing) {
    engine::SceneObject* object = engine::SceneObject::Create("Overlay");
    auto* panel = object->AddComponent<ui::UIPanel>();
    panel->SetPackageName("Plot");
    // Bubble has a text child and nothing else, so the button, the fades and the dialog container
    // are all missing.
    panel->SetComponentName("Bubble");
    auto* overlay = object->AddComponent<UIPlot>();
    // Called by hand, because there is no cut-scene here to start the overlay.
    overlay->Initialize();
    EXPECT_TRUE(log.Contains("no btnSkip"));
    EXPECT_TRUE(log.Contains("no fadeIn"));
    overlay->ShowSkip(true);
    overlay->ShowBlackFadeIn(true);
    overlay->ShowBlackFadeOut();
    // Bubble itself could be created, so the null comes from the missing container.
    EXPECT_EQ(overlay->AddDialog("ui://Plot/Bubble"), nullptr);
}

TEST_F(PlotTest, AFollowingPanelStandsAtTheScreenPointOfItsParent) {
    render::Camera* main = MakeMainCamera();
    main->SetOrthographic(true);
    // A half height of 5 shows 10 units on 720 pixels, which makes 72 pixels per unit.
    main->SetOrthographicSize(5.0f);
    main->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    engine::SceneObject* label = engine::SceneObject::Create("Label", target);
    // An offset that must not count: the panel follows the parent's position, and the label itself
    // is moved to the world origin.
    label->GetTransform().SetLocalPosition({3.0f, 3.0f, 3.0f});
    auto* panel = label->AddComponent<ui::UIPanel>();
    panel->SetPackageName("Plot");
    panel->SetComponentName("Bubble");
    label->AddComponent<UIFollow>();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(label->GetTransform().GetPosition(), glm::vec3(0.0f));
    // 72 pixels per unit on a 720-pixel-high screen; the stage's y grows downwards.
    EXPECT_FLOAT_EQ(panel->GetUI()->GetX(), 712.0f);
    // From the centre (640, 360), the target at (1, 2) gives x = 640 + 72 = 712 and y = 360 - 144
    // = 216.
    EXPECT_FLOAT_EQ(panel->GetUI()->GetY(), 216.0f);
}

} // namespace
