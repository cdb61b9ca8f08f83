/*
 * Follows a cut-scene through its life: the wait after enabling, playing, pausing, skipping,
 * ending and being switched off. Tests build it inactive, enable it inside a frame and then count
 * frames of 0.1 seconds, since the director starts in the third frame after that one. The journal
 * shows which events reached the listener and how often. Camera, overlay and sound are checked
 * beside it, because the plot changes them at fixed points of the same course.
 */
#include "Platform/Audio/AudioSource.h"
#include "Scripts/Framework/Sound/SoundManager.h"
#include "tests/Scripts/Plot/PlotFixture.h"

namespace {

using timeline::PlayState;

// One second long with its event at the very start, so Hello is heard in the frame the timeline
// begins to play.
constexpr const char* kOneEvent = R"({"tracks": [{"type": "LuaEventTrack", "clips": [
    {"start": 0, "duration": 1, "fields": {"FuncName": "Hello"}}]}]})";

TEST_F(PlotTest, TheTimelinePlaysThreeFramesAfterTheFrameTheCutsceneWasEnabledIn) {
    for (const bool showBlack : {true, false}) {
        MakeCutscene(kOneEvent, false, showBlack);
        EnableInNextFrame();
        ui::GObject* black = Child("imgBlack");
        // Black at once: the fade-in is skipped to its end.
        EXPECT_EQ(black->IsVisible(), showBlack);
        // With the black screen on, alpha is 1 without any time passing; with it off, the
        // package's own 0 stays.
        EXPECT_FLOAT_EQ(black->GetAlpha(), showBlack ? 1.0f : 0.0f);
        engine::World::RunFrame(0.1f);
        engine::World::RunFrame(0.1f);
        // Two frames are not enough: the director is still idle and the clip at time 0 has not
        // fired. The third frame starts both.
        EXPECT_EQ(director->GetState(), PlayState::Idle);
        EXPECT_EQ(Heard(), "");
        engine::World::RunFrame(0.1f);
        EXPECT_EQ(director->GetState(), PlayState::Playing);
        EXPECT_EQ(Heard(), "Hello");
        auto* fadeOut = Overlay()->GetMainView()->GetTransition("fadeOut");
        // The fade-out begins together with the timeline, but just when there is a black screen to
        // take away.
        EXPECT_EQ(fadeOut->IsPlaying(), showBlack);
        // Destroying a playing cut-scene stops its timeline, which ends it.
        engine::Object::DestroyImmediate(cut);
        // No frame has run since the destruction, so the end event was sent from inside it.
        EXPECT_EQ(Heard(), "PlotEnd");
    }
}

TEST_F(PlotTest, ASkipDuringTheWaitEndsTheTimelineWithOneEndEventAndSilencesTheOverlay) {
    Plot* plot = MakeCutscene(R"({"tracks": [{"type": "LuaEventTrack", "clips": [
        {"start": 0, "duration": 5, "fields": {"eventType": 1}}]}]})");
    EnableInNextFrame();
    // The director has not started yet. The skip must hold through the wait instead of being lost
    // when the timeline is due to play.
    plot->SkipPlot();
    EXPECT_TRUE(plot->GetHasSkipped());
    // Five frames go beyond the three of the wait, so a timeline that started in spite of the skip
    // would be noticed.
    for (int i = 0; i < 5; ++i)
        engine::World::RunFrame(0.1f);
    // Moved to the end, no clip plays: only the end event.
    EXPECT_EQ(Heard(), "PlotEnd");
    EXPECT_EQ(director->GetState(), PlayState::Idle);
    // A second skip adds no second end event.
    plot->SkipPlot();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Heard(), "");
    // After a skip the overlay no longer reacts, so even a direct ShowSkip leaves the button
    // hidden.
    listener->OnEvent("ShowSkip");
    EXPECT_FALSE(Child("btnSkip")->IsVisible());
}

TEST_F(PlotTest, TheOverlayEventsDriveTheOverlayAndOtherNamesAreLeftToTheScripts) {
    // What the overlay should look like right after one event, before any further frame runs.
    struct Case {
        const char* event;
        bool skipVisible;
        bool blackVisible;
        bool fadeInPlaying;
        bool fadeOutPlaying;
    };
    const Case cases[] = {
        {"ShowSkip", true, false, false, false},
        {"BlackIn", false, true, true, false},
        {"BlackOut", false, true, false, true},
        {"Other", false, false, false, false},
    };
    for (const Case& c : cases) {
        // The black screen is off at the start, so whatever is visible afterwards was caused by
        // the event alone.
        MakeCutscene(kOneEvent, false, false);
        EnableInNextFrame();
        // Sent straight through the listener while the timeline still waits, so kOneEvent's own
        // Hello does not interfere.
        listener->OnEvent(c.event);
        EXPECT_EQ(Child("btnSkip")->IsVisible(), c.skipVisible) << c.event;
        EXPECT_EQ(Child("imgBlack")->IsVisible(), c.blackVisible) << c.event;
        EXPECT_EQ(Overlay()->GetMainView()->GetTransition("fadeIn")->IsPlaying(), c.fadeInPlaying) << c.event;
        // BlackOut shows the image and fades it away, which is why its row expects the image
        // visible and fadeOut playing at once.
        EXPECT_EQ(Overlay()->GetMainView()->GetTransition("fadeOut")->IsPlaying(), c.fadeOutPlaying)
            << c.event;
        engine::Object::DestroyImmediate(cut);
    }
}

TEST_F(PlotTest, TheMainCameraIsHiddenOnlyWhenItIsNotThePlotCameraAndComesBackOnce) {
    // Exists before the cut-scene is enabled, which is when the plot looks for a camera to hide.
    render::Camera* main = MakeMainCamera();
    MakeCutscene(kOneEvent);
    EnableInNextFrame();
    EXPECT_FALSE(main->GetSceneObject().IsActiveSelf());
    cut->SetActive(false);
    EXPECT_TRUE(main->GetSceneObject().IsActiveSelf());
    // Hidden by hand this time. Switching off the cut-scene, which is already off, must not show
    // the camera a second time.
    main->GetSceneObject().SetActive(false);
    cut->SetActive(false);
    EXPECT_FALSE(main->GetSceneObject().IsActiveSelf());
    // Removed so that in the second half the cut-scene's camera is the one object tagged as main.
    engine::Object::DestroyImmediate(&main->GetSceneObject());
    engine::Object::DestroyImmediate(cut);

    // The cut-scene's own camera is the main camera: nothing is hidden.
    MakeCutscene(kOneEvent, true);
    EnableInNextFrame();
    auto* plotCamera = cut->GetComponentInChildren<render::Camera>();
    EXPECT_EQ(render::Camera::GetMain(), plotCamera);
    EXPECT_TRUE(plotCamera->GetSceneObject().IsActiveSelf());
}

TEST_F(PlotTest, TheEndEventIsSentWithThePlotCameraOffAndTheCameraComesBack) {
    MakeCutscene(kOneEvent);
    // The cut-scene is still inactive here, so the search has to include inactive objects.
    auto* plotCamera = cut->GetComponentInChildren<render::Camera>(true);
    // Starts as true, so the check below also fails if the end event never arrives.
    bool enabledAtEnd = true;
    // The camera has to be read inside the event, because it is switched on again afterwards.
    listener->AnimEvent.Add([&](const std::string& name) {
        if (name == "PlotEnd")
            enabledAtEnd = plotCamera->IsEnabled();
    });
    EnableInNextFrame();
    // Three frames of waiting and about ten for the one-second timeline leave a few over for the
    // camera to return.
    for (int i = 0; i < 15; ++i)
        engine::World::RunFrame(0.1f);
    EXPECT_EQ(Heard(), "Hello PlotEnd");
    EXPECT_FALSE(enabledAtEnd);
    EXPECT_TRUE(plotCamera->IsEnabled());
}

TEST_F(PlotTest, PauseAndResumeReachTheDirectorAndTheSoundSettingsReachEverySource) {
    // Set before the cut-scene is built, so the values can reach its sources when it is enabled.
    SoundManager::Instance()->SetSoundMute(true);
    SoundManager::Instance()->SetSoundVolume(0.3f);
    Plot* plot = MakeCutscene(kOneEvent);
    EnableInNextFrame();
    // Music is an inactive child, so this shows that the settings reach sources that are not
    // active as well.
    auto* music = cut->GetComponentInChildren<audio::AudioSource>(true);
    EXPECT_TRUE(music->GetMute());
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.3f);
    // Uses up the wait, so that the pause meets a director that is playing.
    for (int i = 0; i < 3; ++i)
        engine::World::RunFrame(0.1f);
    plot->PausePlot();
    EXPECT_EQ(director->GetState(), PlayState::Paused);
    plot->ResumePlot();
    EXPECT_EQ(director->GetState(), PlayState::Playing);
    EXPECT_EQ(plot->GetUIPlotView(), Overlay()->GetMainView());
}

TEST_F(PlotTest, ACutsceneWithoutOverlayOrDirectorLogsAndSkipsSafely) {
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    // Inactive while the component is added, so that Plot starts with the activation below and
    // reports both missing parts there.
    bare->SetActive(false);
    Plot* plot = bare->AddComponent<Plot>();
    bare->SetActive(true);
    EXPECT_TRUE(log.Contains("no UIPlot"));
    EXPECT_TRUE(log.Contains("no PlayableDirector"));
    plot->SkipPlot();
    plot->PausePlot();
    plot->ResumePlot();
    EXPECT_EQ(plot->GetUIPlotView(), nullptr);
    // One frame more than the wait, so the moment at which the timeline would start also passes
    // without a director.
    for (int i = 0; i < 4; ++i)
        engine::World::RunFrame(0.1f);
}

TEST_F(PlotTest, ACutsceneRestartedByItsOwnEventCanStillBeSkipped) {
    Plot* plot = MakeCutscene(R"({"tracks": [{"type": "LuaEventTrack", "clips": [
        {"start": 0, "duration": 5, "fields": {"FuncName": "Restart"}}]}]})");
    bool restarted = false;
    listener->AnimEvent.Add([&](const std::string& name) {
        // The flag keeps a further Restart event from switching the cut-scene off and on again.
        if (name == "Restart" && !restarted) {
            restarted = true;
            // Both calls run inside the event, while the old timeline is still being played. The
            // new run therefore begins before the old one has reported its end.
            cut->SetActive(false);
            cut->SetActive(true);
        }
    });
    EnableInNextFrame();
    for (int i = 0; i < 3; ++i)
        engine::World::RunFrame(0.1f);
    // The old run's end arrives after the restart; the new run waits for its frames.
    EXPECT_EQ(Heard(), "Restart PlotEnd");
    // The late PlotEnd belongs to the old run and must not mark the new one as finished, or this
    // skip would do nothing.
    plot->SkipPlot();
    for (int i = 0; i < 5; ++i)
        engine::World::RunFrame(0.1f);
    // One end event and no Restart: the skipped second run moved past its clip without playing it.
    EXPECT_EQ(Heard(), "PlotEnd");
    plot->SkipPlot();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Heard(), "");
}

} // namespace
