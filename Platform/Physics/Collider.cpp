/*
 * Ties each collider's place in the Physics registry to its lifetime: the constructor adds it, and
 * OnDestroy or, at the latest, the destructor removes it.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Engine/Layers.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Physics/Physics.h"

namespace physics {

engine::Transform* RaycastHit::GetTransform() const {
    Collider* hitCollider = collider.Get();
    return hitCollider ? &hitCollider->GetTransform() : nullptr;
}

Collider::Collider() {
    Physics::Add(this);
}

Collider::~Collider() {
    Physics::Remove(this);
}

// Takes the collider out of queries before its memory goes; the destructor's second Remove then
// finds no entry and does nothing.
void Collider::OnDestroy() {
    Physics::Remove(this);
}

uint32_t Collider::GetLayerMask() const {
    return engine::Layers::MaskOf(GetSceneObject().GetLayer());
}

} // namespace physics
