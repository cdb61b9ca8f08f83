/*
 * Runs a cut-scene from enabling to its end. Awake collects the parts and connects the handlers;
 * enabling then starts the run, which waits in PlayAfterFramesRoutine until PlayTimeline starts
 * the director. From there the director's stop leads to OnDirectorStopped, which reports the end,
 * while named animation events drive the overlay. A skip does not report the end itself but moves
 * the director to its last moment. The flag waitingToPlay tells a run that has not started playing
 * from one that is over.
 */
#include "Scripts/Plot/Plot.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/Camera.h"
#include "Platform/Timeline/PlayableDirector.h"
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Framework/Sound/SoundManager.h"
#include "Scripts/Plot/PlayAfterFramesRoutine.h"
#include "Scripts/Plot/PlotTexts.h"
#include "Scripts/Plot/UIPlot.h"

#include <memory>
#include <utility>

namespace texts = plot_texts;

Plot::~Plot() = default;

void Plot::Awake() {
    engine::SceneObject& object = GetSceneObject();
    director = GetComponent<timeline::PlayableDirector>();
    eventListener = GetComponent<AnimEventListener>();
    plotCamera = object.GetComponentInChildren<render::Camera>();
    uiPlot = object.GetComponentInChildren<UIPlot>(true);
    if (!director)
        Logger::LogError(texts::kNoDirector, object.GetName());
    if (!uiPlot)
        Logger::LogError(texts::kNoUIPlot, object.GetName());
    // The handlers hold a Ref instead of this and look the plot up at each call, so a call that
    // comes after the plot is gone does nothing.
    engine::Ref<Plot> self(this);
    if (director)
        director->AddStopped(*this, [self](timeline::PlayableDirector&) {
            if (Plot* plot = self.Get())
                plot->OnDirectorStopped();
        });
    if (eventListener)
        eventListener->AnimEvent.Add([self](const std::string& name) {
            if (Plot* plot = self.Get())
                plot->OnAnimEvent(name);
        });
    if (uiPlot)
        uiPlot->SetPlot(this);
}

void Plot::OnEnable() {
    BeginPlot();
}

void Plot::BeginPlot() {
    waitingToPlay = true;
    render::Camera* main = render::Camera::GetMain();
    // The plot's own camera may already be the main one; hiding it would leave the cut-scene
    // without a view.
    if (main && main != plotCamera.Get()) {
        hiddenMainCameraObject = &main->GetSceneObject();
        main->GetSceneObject().SetActive(false);
    }
    if (UIPlot* overlay = uiPlot.Get()) {
        // The overlay's own Start may not have run yet, and until Initialize has found the black
        // image and the fades, showing the black screen does nothing. A repeated call is harmless.
        overlay->Initialize();
        if (WhetherShowBlackScreen)
            overlay->ShowBlackFadeIn(true);
    }
    ApplySoundSettings();
    StartRoutine(std::make_unique<PlayAfterFramesRoutine>(*this));
}

// Copies the current mute state and volume to the audio sources below this object. It runs once
// per start, so a settings change during the cut-scene is not picked up here.
void Plot::ApplySoundSettings() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound)
        return;
    for (audio::AudioSource* source : GetSceneObject().GetComponentsInChildren<audio::AudioSource>(true)) {
        source->SetMute(sound->GetSoundMute());
        source->SetVolume(sound->GetSoundVolume());
    }
}

void Plot::PlayTimeline() {
    waitingToPlay = false;
    if (director)
        director->Play();
    if (WhetherShowBlackScreen && uiPlot)
        uiPlot->ShowBlackFadeOut();
}

void Plot::OnDisable() {
    if (engine::SceneObject* hidden = hiddenMainCameraObject.Get();
        hidden && hiddenMainCameraObject.IsUsable())
        hidden->SetActive(true);
    // Forgotten after use, so a later disable cannot switch on an object that this run did not
    // hide.
    hiddenMainCameraObject.Reset();
}

// Once a skip has been made, overlay events are ignored, so those met on the way to the end cannot
// bring back the skip button or start a fade. Unknown names are ignored too.
void Plot::OnAnimEvent(const std::string& name) {
    UIPlot* overlay = uiPlot.Get();
    if (hasSkipped || !overlay)
        return;
    if (name == texts::kShowSkipEvent)
        overlay->ShowSkip(true);
    else if (name == texts::kBlackInEvent)
        overlay->ShowBlackFadeIn(false);
    else if (name == texts::kBlackOutEvent)
        overlay->ShowBlackFadeOut();
}

void Plot::OnDirectorStopped() {
    // The plot camera is off while the end event is handled, so a handler that looks for active
    // cameras does not meet it.
    if (render::Camera* camera = plotCamera.Get())
        camera->SetEnabled(false);
    // The camera comes back even when a script's end handler fails.
    const auto restoreCamera = [this] {
        if (render::Camera* camera = plotCamera.Get())
            camera->SetEnabled(true);
    };
    try {
        if (AnimEventListener* listener = eventListener.Get())
            listener->OnEvent(texts::kEndEvent);
    } catch (...) {
        restoreCamera();
        throw;
    }
    restoreCamera();
}

void Plot::SkipPlot() {
    // Set before the director is moved, since the move can set off events that OnAnimEvent must
    // already ignore.
    hasSkipped = true;
    // Also ends a start routine that is still counting frames, which would otherwise play the
    // timeline after the skip.
    StopAllRoutines();
    // An end of an earlier run may have arrived after a restart: what counts is whether this run
    // is still to play or playing.
    const bool pending = std::exchange(waitingToPlay, false);
    timeline::PlayableDirector* target = director.Get();
    // Skipping during the three waiting frames goes on because pending is true, even without a
    // graph. After the timeline has ended both are false, and the call stops here.
    if (!target || (!pending && !target->HasGraph()))
        return;
    target->Pause();
    target->SetTime(target->GetDuration());
    target->Resume();
}

void Plot::PausePlot() {
    if (director)
        director->Pause();
}

void Plot::ResumePlot() {
    if (director)
        director->Resume();
}

UIPlot* Plot::GetUIPlot() const {
    return uiPlot.Get();
}

// Null without an overlay, and also until the overlay has been initialized with a UI panel.
ui::GComponent* Plot::GetUIPlotView() const {
    return uiPlot ? uiPlot->GetMainView() : nullptr;
}

timeline::PlayableDirector* Plot::GetDirector() const {
    return director.Get();
}
