#pragma once

#include "Platform/Engine/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

// Component types that object templates and scenes can name.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // A second registration of a name replaces the first.
    static void Register(const std::string& typeName, std::type_index type, Factory factory);
    template <class T> static void Register(const std::string& typeName) {
        Register(typeName, typeid(T), [] { return std::make_unique<T>(); });
    }

    // Null when the name is not registered.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    // The registered name of a component's type; empty when not registered.
    static std::string NameOf(const Component& component);
    static bool IsRegistered(const std::string& typeName);
};

} // namespace engine
