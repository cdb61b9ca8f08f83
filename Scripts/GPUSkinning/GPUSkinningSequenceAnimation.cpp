/*
 * Steps through the clip list on a timer. Enabling starts entry 0, each update adds the frame
 * time, and once the current entry's duration is reached PlayStep cross-fades to the next entry
 * and sets the timer back to zero.
 */
#include "Scripts/GPUSkinning/GPUSkinningSequenceAnimation.h"

#include "Platform/Engine/Time.h"
#include "Scripts/GPUSkinning/GPUSkinningAddOn.h"

void GPUSkinningSequenceAnimation::Awake() {
    playerComponent = engine::Ref<GPUSkinningPlayerComponent>(GetComponent<GPUSkinningPlayerComponent>());
}

void GPUSkinningSequenceAnimation::OnEnable() {
    PlayStep(0);
}

void GPUSkinningSequenceAnimation::Update() {
    if (Animations.empty())
        return;
    elapsed += engine::Time::GetDeltaTime();
    if (elapsed >= Animations[static_cast<size_t>(currentIndex)].Duration)
        PlayStep(currentIndex + 1);
}

void GPUSkinningSequenceAnimation::PlayStep(std::int32_t index) {
    if (Animations.empty())
        return;
    // The modulo wraps past the end: with 3 entries, index 3 becomes 0.
    currentIndex = index % static_cast<std::int32_t>(Animations.size());
    const AnimationInfo& step = Animations[static_cast<size_t>(currentIndex)];
    if (GPUSkinningPlayer* player = AddOnPlayer(*this, playerComponent))
        player->CrossFade(step.AnimName, step.TransitionDuration);
    elapsed = 0.0f;
}
