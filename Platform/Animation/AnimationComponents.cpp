/*
 * Registers the animator as a component type whose controller and speed fields go through its
 * setters, so a written controller also rebuilds the layers.
 */
#include "Platform/Animation/AnimationComponents.h"

#include "Platform/Animation/AnimationTexts.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Engine/ComponentType.h"

namespace animation {

void RegisterAnimationComponents() {
    using A = Animator;
    engine::ComponentType<A>(texts::kAnimatorComponent)
        .Field(texts::kController, &A::GetController, &A::SetController)
        .Field(texts::kSpeed, &A::GetSpeed, &A::SetSpeed);
}

} // namespace animation
