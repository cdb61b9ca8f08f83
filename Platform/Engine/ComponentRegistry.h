#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/FieldContext.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// A declared field of a registered component type: templates read it by name, live copies and
// ToTemplate write it. Declared fields are read before the component's own Deserialize.
struct ComponentField {
    std::string name;
    std::function<void(const Component&, nlohmann::json& fields, FieldContext&)> write;
    // Throws on a value of the wrong shape.
    std::function<void(Component&, const nlohmann::json& value, const FieldContext&)> read;
};

// Component types that object templates and scenes can name.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // A second registration of a name replaces the first, fields included.
    static void Register(const std::string& typeName, std::type_index type, Factory factory);
    template <class T> static void Register(const std::string& typeName) {
        Register(typeName, typeid(T), [] { return std::make_unique<T>(); });
    }
    // Adds a field to a registered type (see ComponentType); ignored for an unregistered name.
    static void AddField(const std::string& typeName, ComponentField field);

    // Null when the name is not registered.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    // The registered name of a component's type; empty when not registered.
    static std::string NameOf(const Component& component);
    static bool IsRegistered(const std::string& typeName);
    // The declared fields of a registered type, in declaration order (none for an unknown name).
    static const std::vector<ComponentField>& FieldsOf(const std::string& typeName);
};

} // namespace engine
