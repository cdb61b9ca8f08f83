/*
 * Finds, creates and adds components by the type object a script passes. One process-wide table
 * maps a C++ type to its factory. Adding consults that table, while finding only tests the
 * components already on the object, so a class without a factory can still be found. Both paths
 * first resolve the type object to its class record and throw ArgumentError when it has none.
 */
#include "Platform/Lua/Scene/ComponentTypes.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Scene/SceneTexts.h"
#include "Platform/Lua/TypeObject.h"

#include <typeindex>
#include <unordered_map>

namespace lua {
namespace {

std::unordered_map<std::type_index, ComponentTypes::Factory>& Factories() {
    // Built on first use, so a registration that runs during static initialization already finds a
    // constructed map.
    static std::unordered_map<std::type_index, ComponentTypes::Factory> factories;
    return factories;
}

const detail::ClassInfo& ClassOf(const TypeObject& type) {
    if (!type.ClassOf()) {
        throw ArgumentError(Format(scene_texts::kNotAClass, type.Name().c_str()));
    }
    return *type.ClassOf();
}

} // namespace

void ComponentTypes::Add(const std::type_info& type, Factory factory) {
    // Registering a type again replaces its earlier factory.
    Factories()[std::type_index(type)] = factory;
}

std::unique_ptr<engine::Component> ComponentTypes::Create(const std::type_info& type) {
    auto found = Factories().find(std::type_index(type));
    return found == Factories().end() ? nullptr : found->second();
}

engine::Component* FindComponentOfType(lua_State* L, const engine::SceneObject& object,
                                       const TypeObject& type) {
    const std::type_info& wanted = *ClassOf(type).type;
    for (size_t i = 0; i < object.GetComponentCount(); ++i) {
        engine::Component* component = object.GetComponentAt(i);
        if (!component->IsDestroying() && detail::IsA(detail::DynamicClass(L, component).first, wanted)) {
            return component;
        }
    }
    return nullptr;
}

engine::Component* AddComponentOfType(engine::SceneObject& object, const TypeObject& type) {
    const detail::ClassInfo& info = ClassOf(type);
    // The lookup is by exact type: a factory for a base class does not serve a derived one.
    auto component = ComponentTypes::Create(*info.type);
    if (!component) {
        throw ArgumentError(Format(scene_texts::kNotAddable, info.name.c_str()));
    }
    return object.AddComponent(std::move(component));
}

engine::Component* GetOrAddComponentOfType(lua_State* L, engine::SceneObject& object,
                                           const TypeObject& type) {
    // A component being destroyed does not count as found, so in that case a new one is requested.
    engine::Component* found = FindComponentOfType(L, object, type);
    return found ? found : AddComponentOfType(object, type);
}

} // namespace lua
