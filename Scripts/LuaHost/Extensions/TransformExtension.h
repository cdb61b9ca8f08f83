#pragma once

#include "Platform/Engine/Transform.h"

// Transform operations that take plain numbers.
struct TransformExtension {
    static void SetPosition(engine::Transform& transform, float x, float y, float z);
    static void SetLocalPosition(engine::Transform& transform, float x, float y, float z);
    static void SetEulerAngles(engine::Transform& transform, float x, float y, float z);
    static void SetLocalEulerAngles(engine::Transform& transform, float x, float y, float z);
    // A zero vector keeps the rotation.
    static void SetForward(engine::Transform& transform, float x, float y, float z);
    static void LookAt(engine::Transform& transform, float x, float y, float z);
    static void SetLocalScale(engine::Transform& transform, float x, float y, float z);
    // The world position; all 0 for a missing or destroyed transform.
    static void GetPosition(const engine::Transform* transform, float& x, float& y, float& z);
    // The layer of the transform's object, then of every descendant's, parents before children.
    static void SetLayer(engine::Transform& transform, int layer);
};
