/*
 * Declares a track whose clips describe a dialog bubble and whose behaviours show it. The clip
 * holds authored values and an unresolved target; each behaviour gets copies, the resolved target
 * and its own run-time references.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Timeline/ExposedReference.h"
#include "Platform/Timeline/Playable.h"
#include "Platform/Timeline/TimelineClip.h"
#include "Platform/Timeline/TrackAsset.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

class UIPlot;

namespace ui {
class GObject;
}

// Shows a dialog bubble of the cut-scene's overlay while the clip lasts, with its text from the
// scripts by text id, placed over FollowTarget every evaluated frame.
class DialogBubbleBehaviour : public timeline::PlayableBehaviour {
public:
    // While this is null the bubble is shown but not moved.
    engine::Ref<engine::Transform> FollowTarget;
    glm::vec3 Offset{0.0f};
    std::string Url;
    std::string Tid;
    // Set on play and used again by RemoveBubble.
    engine::Ref<UIPlot> uiPlot;
    // Set only while this behaviour has a bubble on the overlay.
    engine::Ref<ui::GObject> bubble;

    void OnBehaviourPlay(const timeline::FrameInfo& info) override;
    void ProcessFrame(const timeline::FrameInfo& info) override;
    void OnBehaviourPause(const timeline::FrameInfo& info) override;
    void OnPlayableDestroy() override;

    void RemoveBubble();

private:
    // Leaves the bubble's text alone when there is no Lua host, text field or script function.
    void ApplyScriptText(ui::GObject& shown) const;
};

class DialogBubbleClip : public timeline::ClipAsset {
public:
    timeline::ExposedReference<engine::Transform> FollowTarget;
    glm::vec3 Offset{0.0f};
    // An empty value makes the clip show nothing.
    std::string Url = custom_track_texts::kDefaultBubbleUrl;
    std::string Tid;

    std::unique_ptr<timeline::PlayableBehaviour>
    CreatePlayable(timeline::PlayableDirector& director) const override;
};

class DialogBubbleTrack : public timeline::TrackAsset {};
