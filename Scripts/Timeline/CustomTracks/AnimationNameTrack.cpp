/*
 * Crossfades a model to one named animation when the clip starts and to another when it pauses.
 * The start looks for a player under Root and keeps it, and frame processing repeats the search
 * only while none is known. Both names end in PlayAnimation, which picks the kind of player.
 */
#include "Scripts/Timeline/CustomTracks/AnimationNameTrack.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Timeline/PlayableDirector.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayer.h"

void AnimationNameBehaviour::OnBehaviourPlay(const timeline::FrameInfo&) {
    ResolveAndPlay();
}

void AnimationNameBehaviour::ProcessFrame(const timeline::FrameInfo&) {
    // A model added under Root later still starts the animation.
    if (!HasModel())
        ResolveAndPlay();
}

// If no model was found by now, PlayAnimation has neither player and does nothing.
void AnimationNameBehaviour::OnBehaviourPause(const timeline::FrameInfo&) {
    PlayAnimation(AnimationPost);
}

void AnimationNameBehaviour::ResolveAndPlay() {
    engine::Transform* root = Root.Get();
    if (!root)
        return;
    engine::SceneObject& object = root->GetSceneObject();
    // An engine animator wins: the GPU-skinned component is searched for only when there is no
    // animator.
    if (!animator) {
        animator = object.GetComponentInChildren<animation::Animator>();
        if (!animator && !gpuSkinningComponent)
            gpuSkinningComponent = object.GetComponentInChildren<GPUSkinningPlayerComponent>();
    }
    PlayAnimation(Animation);
}

void AnimationNameBehaviour::PlayAnimation(const std::string& name) {
    // An empty name leaves the current animation running, so AnimationPost may stay blank.
    if (name.empty())
        return;
    if (animation::Animator* engineAnimator = animator.Get()) {
        engineAnimator->CrossFade(name, TransitionTime);
        return;
    }
    if (GPUSkinningPlayerComponent* component = gpuSkinningComponent.Get()) {
        if (GPUSkinningPlayer* player = component->GetPlayer())
            player->CrossFade(name, TransitionTime);
    }
}

std::unique_ptr<timeline::PlayableBehaviour>
AnimationNameClip::CreatePlayable(timeline::PlayableDirector& director) const {
    auto behaviour = std::make_unique<AnimationNameBehaviour>();
    behaviour->Animation = Animation;
    behaviour->AnimationPost = AnimationPost;
    behaviour->Root = Root.Resolve(director);
    behaviour->TransitionTime = TransitionTime;
    return behaviour;
}
