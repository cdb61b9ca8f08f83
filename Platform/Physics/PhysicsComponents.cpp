/*
 * Registers BoxCollider under its component name, with center and size as fields that are read and
 * written through its getters and setters.
 */
#include "Platform/Physics/PhysicsComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/PhysicsTexts.h"

namespace physics {

void RegisterPhysicsComponents() {
    using B = BoxCollider;
    engine::ComponentType<B>(texts::kBoxColliderComponent)
        .Field(texts::kCenter, &B::GetCenter, &B::SetCenter)
        .Field(texts::kSize, &B::GetSize, &B::SetSize);
}

} // namespace physics
