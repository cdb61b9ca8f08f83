/*
 * Declares a track whose clips hold the authored animation names and whose behaviours play them.
 * CreatePlayable copies a clip's settings into a new behaviour, which then finds and keeps its own
 * player.
 */
#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Timeline/ExposedReference.h"
#include "Platform/Timeline/Playable.h"
#include "Platform/Timeline/TimelineClip.h"
#include "Platform/Timeline/TrackAsset.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"

#include <memory>
#include <string>

// Plays a named animation on the model under Root while the clip lasts, and another at its end,
// through an engine animator or else a GPU-skinned model.
class AnimationNameBehaviour : public timeline::PlayableBehaviour {
public:
    std::string Animation;
    std::string AnimationPost;
    // Null when the clip's reference resolves to nothing; no model is searched for then.
    engine::Ref<engine::Transform> Root;
    // Crossfade length for both the start and the end animation.
    float TransitionTime = 0.1f;
    // Takes precedence over gpuSkinningComponent when both are set.
    engine::Ref<animation::Animator> animator;
    engine::Ref<GPUSkinningPlayerComponent> gpuSkinningComponent;

    void OnBehaviourPlay(const timeline::FrameInfo& info) override;
    void ProcessFrame(const timeline::FrameInfo& info) override;
    void OnBehaviourPause(const timeline::FrameInfo& info) override;

    void ResolveAndPlay();
    void PlayAnimation(const std::string& name);

private:
    // While this is false, ProcessFrame keeps searching under Root.
    bool HasModel() const { return animator || gpuSkinningComponent; }
};

class AnimationNameClip : public timeline::ClipAsset {
public:
    std::string Animation;
    std::string AnimationPost;
    // Resolved only in CreatePlayable, since the object depends on the director that plays the
    // clip.
    timeline::ExposedReference<engine::Transform> Root;
    float TransitionTime = 0.1f;

    std::unique_ptr<timeline::PlayableBehaviour>
    CreatePlayable(timeline::PlayableDirector& director) const override;
};

class AnimationNameTrack : public timeline::TrackAsset {};
