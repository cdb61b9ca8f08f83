/*
 * Supplies the cut-scene tests with an overlay package, a template of a cut-scene object and a
 * fixture that ties them together. MakeCutscene instantiates the template while inactive, gives
 * its director a timeline parsed from JSON and writes the listener's events into a journal.
 * EnableInNextFrame then activates it inside a frame, and Heard hands out the events gathered
 * since it was last asked. Tests can therefore change the cut-scene between building and enabling
 * it, before its components start.
 */
#pragma once

#include "Platform/Audio/AudioComponents.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraTypes.h"
#include "Platform/Timeline/PlayableDirector.h"
#include "Platform/Timeline/TimelineComponents.h"
#include "Platform/UI/GButton.h"
#include "Platform/UI/Transition.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/UI/UIPackage.h"
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Scripts/Common/Components/Animation/AnimationHelpers.h"
#include "Scripts/Plot/Plot.h"
#include "Scripts/Plot/PlotComponentTypes.h"
#include "Scripts/Plot/UIPlot.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTypes.h"
#include "tests/Platform/Timeline/JournalText.h"
#include "tests/Platform/UI/StageFixture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <string>

// The overlay package: skip button, dialog container, black screen with its fades, touch blocker,
// and a dialog bubble with a text child.
inline const std::string PlotPackage = R"({"items": [
    {"type": "component", "name": "Overlay", "width": 1280, "height": 720,
     "transitions": [
        {"name": "fadeIn", "items": [{"target": "imgBlack", "property": "alpha", "from": 0, "to": 1, "duration": 0.5}]},
        {"name": "fadeOut", "items": [{"target": "imgBlack", "property": "alpha", "from": 1, "to": 0, "duration": 0.5}]}],
     "children": [
        {"type": "component", "name": "btnSkip", "control": "button", "visible": false, "width": 80, "height": 30},
        {"type": "component", "name": "dialogContainer", "width": 1280, "height": 720},
        {"type": "graph", "name": "imgBlack", "visible": false, "alpha": 0, "width": 1280, "height": 720},
        {"type": "graph", "name": "touchBlocker", "width": 1280, "height": 720}]},
    {"type": "component", "name": "Bubble", "width": 200, "height": 80,
     "children": [{"type": "richtext", "name": "txtContent", "text": "package text"}]}
]})";

// A cut-scene template: director, listener and Plot on the root; its own camera (tagged as main
// when asked), the overlay and an inactive audio source below it.
inline nlohmann::json CutsceneTemplate(bool plotCameraIsMain = false, bool showBlack = true) {
    // The root is inactive, so nothing below it starts on instantiation. The type strings are
    // resolved through the component registrations made in SetUp, and the field names must match
    // those registered for each type.
    return {{"name", "Cut"},
            {"active", false},
            {"components",
             {{{"type", "PlayableDirector"}, {"fields", {{"references", {{"hero", "Hero"}, {"gate", ""}}}}}},
              {{"type", "AnimEventListener"}},
              {{"type", "TimeMachineConditional"}},
              {{"type", "Plot"}, {"fields", {{"WhetherShowBlackScreen", showBlack}}}}}},
            {"children",
             {{{"name", "PlotCamera"},
               {"tag", plotCameraIsMain ? "MainCamera" : ""},
               {"components", {{{"type", "Camera"}}}}},
              {{"name", "Overlay"},
               {"components",
                {{{"type", "UIPanel"}, {"fields", {{"packageName", "Plot"}, {"componentName", "Overlay"}}}},
                 {{"type", "UIPlot"}}}}},
              {{"name", "Hero"}},
              {{"name", "Music"}, {"active", false}, {"components", {{{"type", "AudioSource"}}}}}}}};
}

// Keeps the latest cut-scene with its director and listener, so that the helpers below work
// without being passed one.
class PlotTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The registrations must come before the first Instantiate, because the template names its
        // components by type.
        timeline::RegisterTimelineComponents();
        RegisterAnimEventListener();
        render::RegisterCameraTypes();
        ui::RegisterUIComponents();
        audio::RegisterAudioComponents();
        RegisterPlotComponents();
        RegisterCustomTracks();
        std::string error;
        // The parser takes bytes, so the text is viewed as such without a copy. A null result
        // leaves its reason in error.
        auto package = ui::UIPackage::Parse(
            "Plot", "Plot",
            std::span(reinterpret_cast<const uint8_t*>(PlotPackage.data()), PlotPackage.size()), error);
        ASSERT_NE(package, nullptr) << error;
        ui::UIPackage::AddPackage(package);
    }
    void TearDown() override {
        // The world goes first, so that the overlays are gone before the package they were built
        // from is removed.
        engine::World::Reset();
        ui::UIPackage::RemoveAllPackages();
        StageTest::TearDown();
    }

    // A main camera object outside the cut-scene.
    static render::Camera* MakeMainCamera() {
        engine::SceneObject* object = engine::SceneObject::Create("Main");
        // The tag is what makes this the main camera. A cut-scene whose own camera carries it too
        // would compete with this one.
        object->SetTag("MainCamera");
        return object->AddComponent<render::Camera>();
    }

    // Builds the cut-scene inactive, with a timeline from the given tracks, and hears its events.
    Plot* MakeCutscene(const std::string& tracks, bool plotCameraIsMain = false, bool showBlack = true) {
        // A clone of the template's Cut is named Cut(Clone), the name by which scripts look it up.
        cut = engine::Instantiate(CutsceneTemplate(plotCameraIsMain, showBlack));
        std::string why;
        // Malformed JSON throws in the parse call, while a timeline the asset refuses comes back
        // empty with the reason in why.
        auto asset = timeline::TimelineAsset::FromJson(nlohmann::json::parse(tracks), "cut", why);
        EXPECT_TRUE(asset) << why;
        director = cut->GetComponent<timeline::PlayableDirector>();
        director->SetPlayableAsset(asset);
        listener = cut->GetComponent<AnimEventListener>();
        // Tests may add further handlers to the same event; this one goes on filling the journal
        // beside them.
        listener->AnimEvent.Add([this](const std::string& name) { journal.push_back(name); });
        return cut->GetComponent<Plot>();
    }

    // Activates the cut-scene inside the next frame (its routine phase sees it from the frame after).
    void EnableInNextFrame() {
        // Enabling from the Dispatch phase puts the start in the middle of a frame, which is what
        // the frame counts in the tests are based on. The check of the active flag leaves a
        // running cut-scene alone.
        const int hook = engine::World::AddPhaseHook(engine::FramePhase::Dispatch, [this](float, float) {
            if (cut && !cut->IsActiveSelf())
                cut->SetActive(true);
        });
        engine::World::RunFrame(0.1f);
        // Left in place, the hook would switch a cut-scene back on in the frame after a test had
        // turned it off.
        engine::World::RemovePhaseHook(hook);
    }

    // Joins the names with spaces and empties the journal, so two events read as "Hello PlotEnd"
    // and asking again at once gives an empty string.
    std::string Heard() { return TakeJoined(journal); }

    // Passing true includes inactive objects, so the overlay can be reached before the cut-scene
    // is enabled.
    UIPlot* Overlay() const { return cut->GetComponentInChildren<UIPlot>(true); }
    // Goes through the overlay's main view, so the tests call it once the cut-scene has been
    // enabled.
    ui::GObject* Child(const char* name) const { return Overlay()->GetMainView()->GetChild(name); }

    // Plain pointers into the world, replaced by each MakeCutscene. A test that builds a second
    // cut-scene destroys the first one beforehand.
    engine::SceneObject* cut = nullptr;
    timeline::PlayableDirector* director = nullptr;
    AnimEventListener* listener = nullptr;
};
