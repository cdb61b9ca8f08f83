#pragma once

#include "Platform/Engine/Component.h"

#include <memory>
#include <typeinfo>

namespace lua {

// The component classes that scripts may add to scene objects by type (SceneObject:AddComponent).
// Filled by the registrations of those classes; main thread only.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<engine::Component> (*)();

    template <class T> static void Allow() {
        static_assert(std::is_base_of_v<engine::Component, T>);
        Add(typeid(T), [] { return std::unique_ptr<engine::Component>(std::make_unique<T>()); });
    }
    static void Add(const std::type_info& type, Factory factory);
    // A new component of that class, or null when scripts may not add it.
    static std::unique_ptr<engine::Component> Create(const std::type_info& type);
};

} // namespace lua
