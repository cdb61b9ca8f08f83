#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <string>
#include <type_traits>

namespace timeline {

// A scene reference held by a clip asset as a name; the director playing it resolves the name
// through its table to an object under the director's own.
template <class T> struct ExposedReference {
    std::string exposedName;

    // The transform or the first component of type T on the named object; null when unresolved.
    template <class Director> engine::Ref<T> Resolve(const Director& director) const {
        engine::SceneObject* object = director.ResolveReference(exposedName);
        if (!object)
            return nullptr;
        if constexpr (std::is_same_v<T, engine::Transform>)
            return &object->GetTransform();
        else
            return object->template GetComponent<T>();
    }
};

} // namespace timeline
