#include "Platform/Skeletal/SkeletalComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Skeletal/SkeletalTexts.h"
#include "Platform/Skeletal/SkeletonAnimation.h"

namespace skeletal {

void RegisterSkeletalComponents() {
    using A = SkeletonAnimation;
    // Fields are read in this order: the loop flag must be set before the animation name plays.
    engine::ComponentType<A>(texts::kSkeletonAnimationClass)
        .Field(texts::kFieldSkeletonData, &A::GetSkeletonData, &A::SetSkeletonData)
        .Field(texts::kFieldLoop, &A::GetLoop, &A::SetLoop)
        .Field(texts::kFieldTimeScale, &A::GetTimeScale, &A::SetTimeScale)
        .Field(texts::kFieldAnimationName, &A::GetAnimationName, &A::SetAnimationName);
}

} // namespace skeletal
