/*
 * Maps registered type names to factories and declared fields, and C++ types back to their names.
 * Register has to come before AddField for a name, since fields are appended to an existing entry.
 * No lock guards the tables, so callers must not change them from several threads at once.
 */
#include "Platform/Engine/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {
struct Entry {
    ComponentRegistry::Factory factory;
    std::vector<ComponentField> fields;
};

struct Registry {
    std::map<std::string, Entry> entries;
    std::unordered_map<std::type_index, std::string> names;
};

// The tables are built on the first call, so registrations made by static initialisers in other
// source files find them ready whatever the initialisation order.
Registry& State() {
    static Registry registry;
    return registry;
}
} // namespace

void ComponentRegistry::Register(const std::string& typeName, std::type_index type, Factory factory) {
    auto& registry = State();
    registry.entries[typeName] = {std::move(factory), {}};
    registry.names[type] = typeName;
}

void ComponentRegistry::AddField(const std::string& typeName, ComponentField field) {
    auto& registry = State();
    if (auto found = registry.entries.find(typeName); found != registry.entries.end())
        found->second.fields.push_back(std::move(field));
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto& registry = State();
    auto found = registry.entries.find(typeName);
    return found == registry.entries.end() ? nullptr : found->second.factory();
}

std::string ComponentRegistry::NameOf(const Component& component) {
    auto& registry = State();
    // Component is polymorphic, so typeid on the reference gives the dynamic type; a subclass that
    // is not registered itself does not get its base's name.
    auto found = registry.names.find(std::type_index(typeid(component)));
    return found == registry.names.end() ? std::string() : found->second;
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) {
    return State().entries.contains(typeName);
}

const std::vector<ComponentField>& ComponentRegistry::FieldsOf(const std::string& typeName) {
    // A static empty list lets the function return a reference for unknown names too.
    static const std::vector<ComponentField> none;
    auto& registry = State();
    auto found = registry.entries.find(typeName);
    return found == registry.entries.end() ? none : found->second.fields;
}

} // namespace engine
