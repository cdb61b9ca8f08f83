#pragma once

#include "Platform/Engine/Component.h"

#include <lua5.4/lua.hpp>

#include <memory>
#include <typeinfo>

namespace engine {
class SceneObject;
}

namespace lua {

class TypeObject;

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

// The first component (in order, skipping those being destroyed) whose class as the scripts see
// it is the type or derives from it; null when there is none.
engine::Component* FindComponentOfType(lua_State* L, const engine::SceneObject& object,
                                       const TypeObject& type);
// A new component of the type on the object; ArgumentError when scripts may not add that class.
engine::Component* AddComponentOfType(engine::SceneObject& object, const TypeObject& type);
// The found component, or else a new one.
engine::Component* GetOrAddComponentOfType(lua_State* L, engine::SceneObject& object, const TypeObject& type);

} // namespace lua
