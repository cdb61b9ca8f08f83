/*
 * Keeps track 0 of the animation state in step with the component's data and name, and advances
 * the state once per Update. The data and name setters lead to ApplyAnimationName, which needs
 * skeleton data before it can play anything.
 */
#include "Platform/Skeletal/SkeletonAnimation.h"

#include "Platform/Engine/Time.h"

namespace skeletal {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> value) {
    skeletonData = std::move(value);
    state->SetData(skeletonData);
    ApplyAnimationName();
}

const std::string& SkeletonAnimation::GetAnimationName() const {
    TrackEntryPtr current = state->GetCurrent(0);
    return current ? current->GetAnimationName() : animationName;
}

void SkeletonAnimation::SetAnimationName(std::string value) {
    TrackEntryPtr current = state->GetCurrent(0);
    // Naming the animation that already plays must not restart it.
    if (current && current->GetAnimationName() == value) {
        return;
    }
    // The name is kept even without skeleton data, so that SetSkeletonData can play it later.
    animationName = std::move(value);
    ApplyAnimationName();
}

void SkeletonAnimation::ApplyAnimationName() {
    if (animationName.empty()) {
        state->ClearTrack(0);
    } else if (skeletonData) {
        state->SetAnimation(0, animationName, loop);
    }
}

void SkeletonAnimation::Update() {
    // A share of its own: a handler may destroy this component, and with it its share, mid-step.
    const std::shared_ptr<AnimationState> stepping = state;
    stepping->Update(engine::Time::GetDeltaTime() * timeScale);
}

} // namespace skeletal
