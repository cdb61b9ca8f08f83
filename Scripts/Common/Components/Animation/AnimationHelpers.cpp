/*
 * Ties type and field names used in scene data to the C++ classes and members behind them. Three
 * helpers register as engine components, while ChangeRandomAnimation goes to the animator's
 * behaviour registry. A renamed text would no longer match data that uses the old name.
 */
#include "Scripts/Common/Components/Animation/AnimationHelpers.h"

#include "Platform/Animation/StateMachineBehaviour.h"
#include "Platform/Engine/ComponentType.h"
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Scripts/Common/Components/Animation/AnimationOffset.h"
#include "Scripts/Common/Components/Animation/AnimationTexts.h"
#include "Scripts/Common/Components/Animation/ChangeRandomAnimation.h"
#include "Scripts/Common/Components/Animation/SyncAnimator.h"

namespace texts = animation_helper_texts;

void RegisterAnimationOffset() {
    engine::ComponentType<AnimationOffset>(texts::kAnimationOffset)
        .Field(texts::kOffset, &AnimationOffset::Offset);
}

// Passes no fields here, unlike the components with settings.
void RegisterChangeRandomAnimation() {
    animation::BehaviourRegistry::Register<ChangeRandomAnimation>(texts::kChangeRandomAnimation);
}

void RegisterSyncAnimator() {
    engine::ComponentType<SyncAnimator>(texts::kSyncAnimator)
        .Field(texts::kSourceAnimator, &SyncAnimator::SourceAnimator)
        .Field(texts::kTargetAnimator, &SyncAnimator::TargetAnimator);
}

// Has no fields to configure; its handlers are bound at run time.
void RegisterAnimEventListener() {
    engine::ComponentType<AnimEventListener>(texts::kAnimEventListener);
}
