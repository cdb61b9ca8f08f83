#include "Platform/Engine/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {
struct Registry {
    std::map<std::string, ComponentRegistry::Factory> factories;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& State() {
    static Registry registry;
    return registry;
}
} // namespace

void ComponentRegistry::Register(const std::string& typeName, std::type_index type, Factory factory) {
    auto& registry = State();
    registry.factories[typeName] = std::move(factory);
    registry.names[type] = typeName;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto& registry = State();
    auto found = registry.factories.find(typeName);
    return found == registry.factories.end() ? nullptr : found->second();
}

std::string ComponentRegistry::NameOf(const Component& component) {
    auto& registry = State();
    auto found = registry.names.find(std::type_index(typeid(component)));
    return found == registry.names.end() ? std::string() : found->second;
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) {
    return State().factories.contains(typeName);
}

} // namespace engine
