#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

class AnimEventListener;
class UIPlot;

namespace render {
class Camera;
}
namespace timeline {
class PlayableDirector;
}
namespace ui {
class GComponent;
}

// The cut-scene on its root object: when enabled it hides the main camera, blacks the overlay,
// takes over the sound settings and plays the timeline three frames later; it turns the overlay
// events into overlay actions and reports the end through the event listener.
class Plot : public engine::Component {
public:
    ~Plot() override;

    bool WhetherShowBlackScreen = true;

    void SkipPlot();
    void PausePlot();
    void ResumePlot();
    UIPlot* GetUIPlot() const;
    ui::GComponent* GetUIPlotView() const;
    bool GetHasSkipped() const { return hasSkipped; }
    void SetHasSkipped(bool value) { hasSkipped = value; }

    timeline::PlayableDirector* GetDirector() const;
    // Plays the director and ends the black screen: the last step of the start routine.
    void PlayTimeline();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginPlot();
    void ApplySoundSettings();
    void OnAnimEvent(const std::string& name);
    void OnDirectorStopped();

    engine::Ref<timeline::PlayableDirector> director;
    engine::Ref<AnimEventListener> eventListener;
    engine::Ref<render::Camera> plotCamera;
    engine::Ref<UIPlot> uiPlot;
    engine::Ref<engine::SceneObject> hiddenMainCameraObject;
    bool hasSkipped = false;
    // The start routine has yet to play the timeline. With neither this nor a graph the timeline
    // has ended (or never starts), and a skip sends no second end.
    bool waitingToPlay = false;
};
