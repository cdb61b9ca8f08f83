/*
 * Moves the object along its local z each frame; the animation state changes only through
 * SetSpeed, so writing speed directly alters the motion alone.
 */
#include "Scripts/Battle/BusMove.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Battle/BattleTexts.h"

void BusMove::Awake() {
    animator = GetSceneObject().GetComponentInChildren<animation::Animator>(true);
}

void BusMove::Update() {
    if (speed == 0.0f)
        return;
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.GetLocalPosition();
    // Speed is in units per second: 5 over a frame of 0.02 s adds 0.1.
    position.z += speed * engine::Time::GetDeltaTime();
    transform.SetLocalPosition(position);
}

void BusMove::SetSpeed(float value) {
    speed = value;
    if (animation::Animator* found = animator.Get())
        found->Play(value != 0.0f ? battle_texts::kMoveState : battle_texts::kIdleState);
}
