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
    if (current && current->GetAnimationName() == value) {
        return;
    }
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
    state->Update(engine::Time::GetDeltaTime() * timeScale);
}

} // namespace skeletal
