/*
 * Looks the animator up once in Awake; without one, enabling the object does nothing.
 */
#include "Scripts/Common/Components/Animation/AnimationOffset.h"

#include "Platform/Engine/Random.h"

void AnimationOffset::Awake() {
    animator = GetComponent<animation::Animator>();
}

void AnimationOffset::OnEnable() {
    if (animator) {
        animator->Advance(engine::Random::Range(Offset.x, Offset.y));
    }
}
