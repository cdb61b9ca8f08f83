/*
 * Caches the joint's transform on Awake; while that reference is empty, a live joint looks it up
 * directly.
 */
#include "Scripts/GPUSkinning/GPUSkinningPlayerJoint.h"

void GPUSkinningPlayerJoint::Awake() {
    cachedTransform = engine::Ref<engine::Transform>(&GetTransform());
}

engine::Transform* GPUSkinningPlayerJoint::GetJointTransform() const {
    if (auto* cached = cachedTransform.Get())
        return cached;
    return IsDestroyed() ? nullptr : &GetTransform();
}
