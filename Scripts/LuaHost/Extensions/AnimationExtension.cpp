/*
 * Answers how long an animation lasts for three kinds of player, and starts skeleton animations at
 * a random point. Each GetAnimTime first rules out missing objects, then either resolves the
 * marker or looks the clip up by name.
 */
#include "Scripts/LuaHost/Extensions/AnimationExtension.h"

#include "Platform/Engine/Random.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"

#include <algorithm>

namespace {

bool IsMarker(const std::string& name) {
    return name == extensions_texts::kCurrentAnimation;
}

} // namespace

// The clip's length is returned as stored; unlike the skeleton version, no speed is divided out
// here.
float AnimatorExtension::GetAnimTime(const animation::Animator* animator, const std::string& animName) {
    if (!animator || !animator->GetController()) {
        return 0.0f;
    }
    if (IsMarker(animName)) {
        return animator->GetCurrentAnimatorStateInfo(0).length;
    }
    const animation::AnimationClip* clip = animator->GetController()->FindClip(animName);
    return clip ? clip->length : 0.0f;
}

float GPUSkinningPlayerComponentExtension::GetAnimTime(GPUSkinningPlayerComponent* component,
                                                       const std::string& animName) {
    GPUSkinningPlayer* player = component ? component->GetPlayer() : nullptr;
    if (!player) {
        return 0.0f;
    }
    if (IsMarker(animName)) {
        return player->GetTotalTime();
    }
    const GPUSkinningClip* clip = player->GetClip(animName);
    return clip ? clip->length : 0.0f;
}

float SkeletonAnimationExtension::GetAnimTime(const skeletal::SkeletonAnimation* animation,
                                              const std::string& animName) {
    if (!animation || !animation->GetSkeletonData()) {
        return 0.0f;
    }
    // The marker is replaced by the component's animation name, and both cases then share one
    // lookup, so a current name that the data lacks also gives 0.
    const std::string& name = IsMarker(animName) ? animation->GetAnimationName() : animName;
    const skeletal::Animation* found = animation->GetSkeletonData()->FindAnimation(name);
    if (!found) {
        return 0.0f;
    }
    // A 2-second animation at time scale 0.5 gives 4 seconds. At scale 0 the floor of 0.01 applies
    // and gives 200, which avoids a division by zero.
    return found->duration / std::max(animation->GetTimeScale(), extensions_texts::kMinTimeScale);
}

void SkeletonAnimationExtension::RandomPlayTime(skeletal::SkeletonAnimation& animation, float percent) {
    // percent is a factor, not a number out of 100: with a length of 2 seconds, 0.5 draws from 0
    // to 1 second. Without a current animation the length is 0 and so is the range.
    float longest = GetAnimTime(&animation, std::string(extensions_texts::kCurrentAnimation)) * percent;
    animation.GetAnimationState().Update(engine::Random::Range(0.0f, longest));
}
