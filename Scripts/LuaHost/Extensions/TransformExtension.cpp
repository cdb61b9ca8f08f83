/*
 * Lets callers move, turn and scale a transform with separate numbers by packing them into vectors
 * for the engine. Most functions forward directly; SetForward, GetPosition and SetLayer add rules
 * of their own.
 */
#include "Scripts/LuaHost/Extensions/TransformExtension.h"

#include "Platform/Engine/SceneObject.h"

void TransformExtension::SetPosition(engine::Transform& transform, float x, float y, float z) {
    transform.SetPosition({x, y, z});
}

void TransformExtension::SetLocalPosition(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition({x, y, z});
}

void TransformExtension::SetEulerAngles(engine::Transform& transform, float x, float y, float z) {
    transform.SetEulerAngles({x, y, z});
}

void TransformExtension::SetLocalEulerAngles(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalEulerAngles({x, y, z});
}

void TransformExtension::SetForward(engine::Transform& transform, float x, float y, float z) {
    glm::vec3 forward(x, y, z);
    // The dot product is the squared length, so (0, 0, 2) gives 4 and passes. A zero vector has no
    // direction to look along, and a NaN component fails the comparison too.
    if (glm::dot(forward, forward) > 0.0f) {
        transform.SetRotation(engine::Transform::LookRotation(forward));
    }
}

void TransformExtension::LookAt(engine::Transform& transform, float x, float y, float z) {
    transform.LookAt({x, y, z});
}

void TransformExtension::SetLocalScale(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalScale({x, y, z});
}

void TransformExtension::GetPosition(const engine::Transform* transform, float& x, float& y, float& z) {
    glm::vec3 position(0.0f);
    // A transform that is being destroyed is treated like a missing one. The outputs are assigned
    // in either case, so the caller never reads stale values.
    if (transform && !transform->IsDestroying()) {
        position = transform->GetPosition();
    }
    x = position.x;
    y = position.y;
    z = position.z;
}

void TransformExtension::SetLayer(engine::Transform& transform, int layer) {
    // A refused layer is logged once, by the first object.
    if (!transform.GetSceneObject().SetLayer(layer)) {
        return;
    }
    // Reached only when this object accepted the layer. A refusal at the top leaves the whole
    // subtree untouched, while one further down skips just that branch.
    for (size_t i = 0; i < transform.GetChildCount(); ++i) {
        SetLayer(*transform.GetChild(i), layer);
    }
}
