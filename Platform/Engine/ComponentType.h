#pragma once

#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Engine/FieldValue.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Registers a component type for templates and declares its fields, one line each:
//   ComponentType<MeshRenderer>("MeshRenderer")
//       .Field("sortingOrder", &MeshRenderer::GetSortingOrder, &MeshRenderer::SetSortingOrder)
//       .Field("sharedMaterial", &MeshRenderer::GetSharedMaterial, &MeshRenderer::SetSharedMaterial);
// A field's C++ type picks its JSON form (see FieldValue); a std::shared_ptr field is shared by
// live copies and can name an asset in a template ({"asset": location}).
template <class T> class ComponentType {
public:
    explicit ComponentType(std::string typeName) : name(std::move(typeName)) {
        ComponentRegistry::Register<T>(name);
    }

    template <class V> ComponentType& Field(std::string field, V T::*member) {
        return Field(
            std::move(field), [member](const T& component) -> const V& { return component.*member; },
            [member](T& component, V value) { component.*member = std::move(value); });
    }

    template <class Get, class Set> ComponentType& Field(std::string field, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        ComponentField entry;
        entry.name = std::move(field);
        entry.write = [get, key = entry.name](const Component& component, nlohmann::json& fields,
                                              FieldContext& context) {
            fields[key] = FieldValue<V>::Write(std::invoke(get, static_cast<const T&>(component)), context);
        };
        entry.read = [set](Component& component, const nlohmann::json& value, const FieldContext& context) {
            std::invoke(set, static_cast<T&>(component), FieldValue<V>::Read(value, context));
        };
        ComponentRegistry::AddField(name, std::move(entry));
        return *this;
    }

private:
    std::string name;
};

} // namespace engine
