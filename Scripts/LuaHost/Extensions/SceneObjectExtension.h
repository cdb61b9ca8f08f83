#pragma once

#include "Platform/Engine/SceneObject.h"

struct SceneObjectExtension {
    // TransformExtension::SetLayer on the object's transform.
    static void SetLayer(engine::SceneObject& object, int layer);

    // The object's component of type T, or a new one added to it.
    template <class T> static T* GetOrAddComponent(engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) {
            return found;
        }
        return object.AddComponent<T>();
    }
};

struct EngineObjectExtension {
    // True for a missing object and for one that has been destroyed.
    static bool IsNull(const engine::Object* object) { return !object || object->IsDestroyed(); }
};
