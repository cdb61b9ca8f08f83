/*
 * Sets the rotation once, in Start; later turns are not undone.
 */
#include "Scripts/Common/Components/Scene/LockRotation.h"

#include "Platform/Engine/Transform.h"

void LockRotation::Start() {
    GetTransform().SetRotation(engine::Transform::EulerToQuat(Euler));
}
