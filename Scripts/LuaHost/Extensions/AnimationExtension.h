#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Skeletal/SkeletonAnimation.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"

#include <string>

// Animation lengths in seconds. The current-animation marker (ExtensionsTexts) as the name
// stands for what plays now.
struct AnimatorExtension {
    // Marker: the length of layer 0's current state. Otherwise the length of the controller's first
    // clip of that name; 0 when there is none (or no animator or controller).
    static float GetAnimTime(const animation::Animator* animator, const std::string& animName);
};

struct GPUSkinningPlayerComponentExtension {
    // Of the component's player: marker, the playing clip's length (TotalTime); otherwise the length
    // of the clip GetClip finds. 0 without a component, player or such clip.
    static float GetAnimTime(GPUSkinningPlayerComponent* component, const std::string& animName);
};

struct SkeletonAnimationExtension {
    // The animation's duration divided by the larger of the component's time scale and 0.01 (the
    // marker names the component's animation); 0 when the skeleton data has no such animation.
    static float GetAnimTime(const skeletal::SkeletonAnimation* animation, const std::string& animName);
    // Advances the animation state by a random time from 0 to GetAnimTime(marker) x percent.
    static void RandomPlayTime(skeletal::SkeletonAnimation& animation, float percent);
};
