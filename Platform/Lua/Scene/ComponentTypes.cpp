#include "Platform/Lua/Scene/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

namespace lua {
namespace {

std::unordered_map<std::type_index, ComponentTypes::Factory>& Factories() {
    static std::unordered_map<std::type_index, ComponentTypes::Factory> factories;
    return factories;
}

} // namespace

void ComponentTypes::Add(const std::type_info& type, Factory factory) {
    Factories()[std::type_index(type)] = factory;
}

std::unique_ptr<engine::Component> ComponentTypes::Create(const std::type_info& type) {
    auto found = Factories().find(std::type_index(type));
    return found == Factories().end() ? nullptr : found->second();
}

} // namespace lua
