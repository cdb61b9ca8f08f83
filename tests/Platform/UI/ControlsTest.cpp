/*
 * Runs the controls built from a package (buttons, controllers, transitions, lists) together with
 * windows, images and scene panels on a test stage. The fixture parses one JSON package, registers
 * it and creates a fresh Overlay for each test, which then drives it by touches, by direct calls
 * or by running engine frames. Results are read from the objects' state and from journals, lists
 * of strings whose order shows which callbacks ran and when. The package has to stay registered
 * while a test runs, because lists and scene panels create further objects from it by name.
 */
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/GButton.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/GList.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UIPanel.h"
#include "Platform/UI/UITexts.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/UI/StageFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <vector>

namespace {

using ui::test::StageTest;
namespace texts = ui::texts;
using Journal = std::vector<std::string>;

// The tests depend on these numbers. The skip button covers x 300 to 380 and y 0 to 30, so a tap
// at 310, 10 hits it. The controller starts on index 1, night. The slide lasts 1.5 seconds, the
// longer of 0.5 delay + 1 for the owner's x and 0.5 for skip's y. An item without a target moves
// the overlay itself.
const std::string Controls = R"({"items": [
    {"type": "component", "name": "Overlay", "width": 400, "height": 300,
     "controllers": [{"name": "mode", "pages": ["day", "night"], "selected": 1}],
     "transitions": [
        {"name": "fadeIn", "items": [{"target": "black", "property": "alpha", "from": 0, "to": 1, "duration": 0.5}]},
        {"name": "slide", "items": [{"property": "x", "from": 0, "to": 100, "duration": 1, "delay": 0.5},
                                    {"target": "skip", "property": "y", "from": 10, "to": 20, "duration": 0.5}]}],
     "children": [
        {"type": "graph", "name": "black", "width": 400, "height": 300, "alpha": 0},
        {"type": "component", "name": "skip", "control": "button", "title": "Skip", "x": 300, "width": 80, "height": 30},
        {"type": "component", "name": "rows", "control": "list", "y": 40, "width": 200, "height": 200}]},
    {"type": "component", "name": "Row", "width": 200, "height": 20},
    {"type": "component", "name": "Header", "width": 200, "height": 50}
]})";

class Controls_ : public StageTest {
protected:
    // The base fixture goes first so that the stage is ready. The package must be added before
    // CreateObject, which looks it up by name. A parse failure ends the set-up with the parser's
    // own message.
    void SetUp() override {
        StageTest::SetUp();
        std::string error;
        auto package = ui::UIPackage::Parse(
            "Ctl", "Ctl", std::span(reinterpret_cast<const uint8_t*>(Controls.data()), Controls.size()),
            error);
        ASSERT_NE(package, nullptr) << error;
        ui::UIPackage::AddPackage(package);
        overlay = std::dynamic_pointer_cast<ui::GComponent>(ui::UIPackage::CreateObject("Ctl", "Overlay"));
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        ui::UIPackage::RemoveAllPackages();
        StageTest::TearDown();
    }
    // Advances the engine by count steps of dt seconds, so Frames(15, 1/60) is a quarter of a
    // second.
    static void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i)
            engine::World::RunFrame(dt);
    }

    std::shared_ptr<ui::GComponent> overlay;
};

TEST_F(Controls_, AButtonFromAPackageClicksOnATapAndWhenFired) {
    auto* skip = dynamic_cast<ui::GButton*>(overlay->GetChild("skip"));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->GetTitle(), "Skip");
    root().AddChild(overlay);
    int clicks = 0;
    const auto id = skip->AddClickListener([&](ui::EventContext& context) {
        // The initiator is the button for both the touch and the fired click.
        EXPECT_EQ(context.initiator, skip);
        ++clicks;
    });
    // The button has no children to hit: it takes the touch itself.
    Press({310, 10});
    // Moving 2 pixels between press and release still makes a click.
    Release({312, 12});
    skip->FireClick();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(skip->RemoveClickListener(id));
    skip->FireClick();
    EXPECT_EQ(clicks, 2);
}

// The click starts at the button and bubbles to the overlay, whose listener gives up the overlay's
// last owner, and the button hangs on that overlay. The dispatch has to keep the chain alive until
// it is done.
TEST_F(Controls_, AFiredClickBubblesPastAnAncestorThatItsListenerDrops) {
    auto* skip = dynamic_cast<ui::GButton*>(overlay->GetChild("skip"));
    ASSERT_NE(skip, nullptr);
    root().AddChild(overlay);
    Journal heard;
    // A plain pointer, because a shared one in the listener would keep the overlay alive and spoil
    // the case.
    ui::GComponent* held = overlay.get();
    overlay->AddEventListener(std::string(texts::EventClick), [&heard, held](ui::EventContext&) {
        heard.push_back("overlay");
        // The root held the overlay's last reference.
        held->RemoveFromParent();
    });
    // From here on only the root's child list owns the overlay.
    overlay.reset();
    skip->FireClick();
    EXPECT_EQ(heard, Journal{"overlay"});
}

TEST_F(Controls_, ControllersSelectPagesAndTellTheirListeners) {
    ui::Controller* mode = overlay->GetController("mode");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetSelectedPage(), "night");
    int changes = 0;
    mode->AddEventListener(std::string(texts::EventControllerChanged), [&](ui::EventContext&) { ++changes; });
    // Of these four calls only the first counts as a change, from night to day. The page dusk does
    // not exist, index 5 is outside the two pages and index 0 is already selected, so none of
    // those tells the listeners.
    mode->SetSelectedPage("day");
    mode->SetSelectedPage("dusk");
    mode->SetSelectedIndex(5);
    mode->SetSelectedIndex(0);
    EXPECT_EQ(mode->GetSelectedIndex(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(overlay->GetController("none"), nullptr);
}

TEST_F(Controls_, TransitionsPlayOnTheTweenEngineAndStopInTheirFinalState) {
    ui::Transition* fade = overlay->GetTransition("fadeIn");
    ASSERT_NE(fade, nullptr);
    ui::GObject* black = overlay->GetChild("black");
    int completed = 0;
    fade->Play(1, 0.0f, [&] { ++completed; });
    EXPECT_TRUE(fade->IsPlaying());
    // 15 frames are 0.25 of the 0.5 seconds, hence alpha 0.5. The 20 frames after that bring the
    // time to about 0.58 seconds, past the end.
    Frames(15, 1.0f / 60.0f);
    EXPECT_NEAR(black->GetAlpha(), 0.5f, 0.01f);
    Frames(20, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(black->GetAlpha(), 1.0f);
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_EQ(completed, 1);

    // Stopped at once: the final state, without the callback unless asked for.
    fade->Play(1, 0.0f, [&] { ++completed; });
    // One frame after the restart alpha is back near 0, which proves that the jump to 1 below
    // comes from Stop.
    Frames(1, 1.0f / 60.0f);
    EXPECT_LT(black->GetAlpha(), 0.1f);
    fade->Stop();
    EXPECT_FLOAT_EQ(black->GetAlpha(), 1.0f);
    EXPECT_EQ(completed, 1);
    fade->Play(1, 0.0f, [&] { ++completed; });
    // Called this way, Stop does run the completion callback, and completed goes from 1 to 2.
    fade->Stop(false, true);
    EXPECT_EQ(completed, 2);

    // Two rounds of the slide: the owner's x waits out its delay each round.
    ui::Transition* slide = overlay->GetTransition("slide");
    EXPECT_FLOAT_EQ(slide->GetTotalDuration(), 1.5f);
    slide->Play(2, 0.0f, [&] { ++completed; });
    // After 1 second, 0.5 has gone on the delay and 0.5 on the one-second move, so x is halfway
    // from 0 to 100. The next 25 steps reach 3.5 seconds, past the two rounds of 1.5, and the
    // callback runs once for both rounds together.
    Frames(10, 0.1f);
    EXPECT_TRUE(slide->IsPlaying());
    EXPECT_NEAR(overlay->GetX(), 50.0f, 0.5f);
    Frames(25, 0.1f);
    EXPECT_FALSE(slide->IsPlaying());
    EXPECT_FLOAT_EQ(overlay->GetX(), 100.0f);
    EXPECT_FLOAT_EQ(overlay->GetChild("skip")->GetY(), 20.0f);
    EXPECT_EQ(completed, 3);
}

TEST_F(Controls_, AListMakesItsItemsFromTheProviderAndTellsTheRenderer) {
    auto* rows = dynamic_cast<ui::GList*>(overlay->GetChild("rows"));
    ASSERT_NE(rows, nullptr);
    rows->SetDefaultItem("ui://Ctl/Row");
    rows->SetLineGap(5.0f);
    // Only index 0 names an item of its own. The others give no URL and fall back on the default
    // Row.
    rows->SetItemProvider(
        [](int index) { return index == 0 ? std::string("ui://Ctl/Header") : std::string(); });
    Journal rendered;
    rows->SetItemRenderer([&](int index, ui::GObject& item) {
        // Each entry is index@y, which shows that an item already has its place when the renderer
        // sees it.
        rendered.push_back(std::to_string(index) + "@" + std::to_string(static_cast<int>(item.GetY())));
    });
    rows->SetNumItems(3);
    // The header is 50 high and a row 20, with a gap of 5 after each: 0, then 50 + 5 = 55, then 55
    // + 20 + 5 = 80.
    EXPECT_EQ(rendered, (Journal{"0@0", "1@55", "2@80"}));
    EXPECT_EQ(rows->GetContainer().NumChildren(), 3);
    EXPECT_EQ(rows->GetItemAt(0)->GetHeight(), 50.0f);
    ui::GObject* kept = rows->GetItemAt(1);

    rendered.clear();
    // Shrinking keeps the items that remain, the same objects as before, and renders them again.
    rows->SetNumItems(2);
    EXPECT_EQ(rows->GetItemAt(1), kept);
    EXPECT_EQ(rendered, (Journal{"0@0", "1@55"}));
    // A negative count is taken as 0, and one above the maximum is cut to it with an error that
    // names the list.
    rows->SetNumItems(-4);
    EXPECT_EQ(rows->GetNumItems(), 0);
    rows->SetNumItems(ui::GList::kMaxItems + 1);
    EXPECT_EQ(rows->GetNumItems(), ui::GList::kMaxItems);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "rows"));
}

// Counts its steps; its animations can be switched off to show that they replace the defaults.
class CountingWindow : public ui::Window {
public:
    // The journal is held by reference, so it must outlive the window.
    explicit CountingWindow(Journal& journal) : journal(journal) {}
    bool animate = false;

protected:
    void OnInit() override { journal.push_back("init"); }
    void OnShow() override { journal.push_back("show"); }
    void OnHide() override { journal.push_back("hide"); }
    // The default animation is what leads to OnShow. With animate set it is not called, so the
    // journal gets no show entry.
    void DoShowAnimation() override {
        if (animate)
            journal.push_back("show animation");
        else
            Window::DoShowAnimation();
    }
    // Without the default, Hide leaves the window showing until something calls HideImmediately.
    void DoHideAnimation() override {
        if (animate)
            journal.push_back("hide animation");
        else
            Window::DoHideAnimation();
    }

private:
    Journal& journal;
};

TEST_F(Controls_, AWindowInitialisesOnceAndItsAnimationsCanReplaceTheDefaults) {
    auto* window = ui::Window::Create<CountingWindow>(journal);
    window->SetContentPane(overlay);
    EXPECT_EQ(window->GetSize(), glm::vec2(400, 300));
    window->Show();
    EXPECT_TRUE(window->IsShowing());
    EXPECT_TRUE(overlay->IsOnStage());
    window->Hide();
    EXPECT_FALSE(window->IsShowing());
    window->Show();
    // Only the steps after this point use the replacements. Hide then records hide animation and
    // nothing else, and HideImmediately adds the hide.
    window->animate = true;
    window->Hide();
    EXPECT_TRUE(window->IsShowing());
    window->HideImmediately();
    window->Show();
    engine::Ref<ui::Window> handle(window);
    // Disposing a window that is still showing hides it first, which gives the last hide in the
    // journal. The content pane is disposed with it.
    window->Dispose();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(overlay->IsDisposed());
    EXPECT_EQ(journal,
              (Journal{"init", "show", "hide", "show", "hide animation", "hide", "show animation", "hide"}));
}

TEST_F(Controls_, ImagesCarryATint) {
    auto image = std::make_shared<ui::GImage>();
    // The default tint is opaque white.
    EXPECT_EQ(image->GetColor(), glm::vec4(1.0f));
    image->SetColor({0.36f, 0.36f, 0.36f, 1.0f});
    EXPECT_EQ(image->GetColor(), glm::vec4(0.36f, 0.36f, 0.36f, 1.0f));
}

TEST_F(Controls_, AScenePanelShowsItsComponentAboveTheRootWhileEnabled) {
    auto* object = engine::SceneObject::Create("panel");
    auto* panel = object->AddComponent<ui::UIPanel>();
    panel->SetPackageName("Ctl");
    panel->SetComponentName("Overlay");
    // The names were set after the component was added. Switching the object off and on enables
    // the panel again with both in place.
    object->SetActive(false);
    object->SetActive(true);
    ASSERT_NE(panel->GetUI(), nullptr);
    EXPECT_TRUE(panel->GetUI()->IsOnStage());
    EXPECT_EQ(panel->GetUI()->GetParent(), &panel->GetContainer());
    // The panel lies above the root's own children.
    Panel("under", 0, 0, 1280, 720);
    // The panel named under covers the whole point range and was added later, yet the hit goes to
    // the scene panel's button.
    EXPECT_EQ(stage().HitTest({310, 10}), panel->GetUI()->GetChild("skip"));
    object->SetActive(false);
    // Disabling takes the UI off the stage but keeps it. Destroying the scene object below is what
    // disposes it.
    EXPECT_FALSE(panel->GetUI()->IsOnStage());
    EXPECT_EQ(stage().HitTest({310, 10})->GetName(), "under");
    engine::Ref<ui::GComponent> shown(panel->GetUI());
    engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(shown);
}

TEST_F(Controls_, ATemplatePlacesAScenePanelWithItsFields) {
    // The component type must be registered before Instantiate can find UIPanel by its name.
    ui::RegisterUIComponents();
    const auto document = nlohmann::json::parse(R"({"name": "hud", "components": [
        {"type": "UIPanel", "fields": {"packageName": "Ctl", "componentName": "Overlay"}}]})");
    engine::SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<ui::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponentName(), "Overlay");
    // No switching off and on is needed here, as the template's fields are in place by the time
    // the panel is enabled.
    ASSERT_NE(panel->GetUI(), nullptr);
    EXPECT_TRUE(panel->GetUI()->IsOnStage());

    // A live copy carries the fields and shows a component of its own.
    engine::SceneObject* copy = engine::Instantiate(*object);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<ui::UIPanel>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetPackageName(), "Ctl");
    ASSERT_NE(copied->GetUI(), nullptr);
    EXPECT_NE(copied->GetUI(), panel->GetUI());
    EXPECT_TRUE(copied->GetUI()->IsOnStage());
}

} // namespace
