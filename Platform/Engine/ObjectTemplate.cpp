#include "Platform/Engine/ObjectTemplate.h"

#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/WorldState.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

struct TemplateBuilder {
    // An empty result means the document is sound.
    static std::string Check(const json& node, const std::string& where);
    static SceneObject* Build(const json& node, SceneObject* parent);
    static json Describe(const SceneObject& object);
};

namespace {
bool IsVector3(const json& value) {
    if (!value.is_array() || value.size() != 3)
        return false;
    for (const auto& item : value) {
        if (!item.is_number())
            return false;
    }
    return true;
}

glm::vec3 ReadVector3(const json& node, std::string_view key, const glm::vec3& fallback) {
    auto found = node.find(key);
    if (found == node.end())
        return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

json WriteVector3(const glm::vec3& value) {
    return json::array({value.x, value.y, value.z});
}

template <class Test> bool HasBad(const json& node, std::string_view key, Test isGood) {
    auto found = node.find(key);
    return found != node.end() && !isGood(*found);
}
} // namespace

std::string TemplateBuilder::Check(const json& node, const std::string& where) {
    if (!node.is_object())
        return where + " is not an object";
    if (HasBad(node, texts::kKeyName, [](const json& v) { return v.is_string(); }))
        return where + ": name is not a text";
    if (HasBad(node, texts::kKeyTag, [](const json& v) { return v.is_string(); }))
        return where + ": tag is not a text";
    if (HasBad(node, texts::kKeyLayer, [](const json& v) {
            return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < Layers::kCount;
        }))
        return where + ": layer is not an integer in 0..31";
    for (auto key : {texts::kKeyActive, texts::kKeyPersistent}) {
        if (HasBad(node, key, [](const json& v) { return v.is_boolean(); }))
            return where + ": " + std::string(key) + " is not true or false";
    }
    for (auto key : {texts::kKeyPosition, texts::kKeyRotation, texts::kKeyScale}) {
        if (HasBad(node, key, IsVector3))
            return where + ": " + std::string(key) + " is not three numbers";
    }
    if (auto components = node.find(texts::kKeyComponents); components != node.end()) {
        if (!components->is_array())
            return where + ": components is not a list";
        for (const auto& component : *components) {
            auto type = component.is_object() ? component.find(texts::kKeyType) : component.end();
            if (!component.is_object() || type == component.end() || !type->is_string())
                return where + ": a component has no type";
            if (HasBad(component, texts::kKeyEnabled, [](const json& v) { return v.is_boolean(); }))
                return where + ": enabled is not true or false";
        }
    }
    if (auto children = node.find(texts::kKeyChildren); children != node.end()) {
        if (!children->is_array())
            return where + ": children is not a list";
        for (size_t i = 0; i < children->size(); ++i) {
            std::string problem = Check((*children)[i], where + "/" + std::to_string(i));
            if (!problem.empty())
                return problem;
        }
    }
    return {};
}

SceneObject* TemplateBuilder::Build(const json& node, SceneObject* parent) {
    SceneObject* object =
        SceneObject::Create(node.value(texts::kKeyName, std::string(texts::kDefaultObjectName)), parent);
    object->SetActive(node.value(texts::kKeyActive, true));
    object->SetLayer(node.value(texts::kKeyLayer, 0));
    object->SetTag(node.value(texts::kKeyTag, std::string()));
    object->SetPersistent(node.value(texts::kKeyPersistent, false));
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(ReadVector3(node, texts::kKeyPosition, glm::vec3(0.0f)));
    transform.SetLocalEulerAngles(ReadVector3(node, texts::kKeyRotation, glm::vec3(0.0f)));
    transform.SetLocalScale(ReadVector3(node, texts::kKeyScale, glm::vec3(1.0f)));

    if (auto components = node.find(texts::kKeyComponents); components != node.end()) {
        for (const auto& entry : *components) {
            const std::string type = entry.at(texts::kKeyType).get<std::string>();
            std::unique_ptr<Component> component = ComponentRegistry::Create(type);
            if (!component) {
                LogSink::Write(LogType::Error,
                               fmt::format(fmt::runtime(texts::kUnknownComponent), type, object->GetName()));
                continue;
            }
            component->enabled = entry.value(texts::kKeyEnabled, true);
            Component* attached = object->Attach(std::move(component), false);
            if (auto fields = entry.find(texts::kKeyFields); fields != entry.end()) {
                try {
                    attached->Deserialize(*fields);
                } catch (const std::exception& e) {
                    LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kFieldsFailed), type,
                                                               object->GetName(), e.what()));
                }
            }
        }
    }
    if (auto children = node.find(texts::kKeyChildren); children != node.end()) {
        for (const auto& child : *children)
            Build(child, object);
    }
    return object;
}

json TemplateBuilder::Describe(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    json node = {{texts::kKeyName, object.GetName()},
                 {texts::kKeyActive, object.IsActiveSelf()},
                 {texts::kKeyLayer, object.GetLayer()},
                 {texts::kKeyTag, object.GetTag()},
                 {texts::kKeyPersistent, object.IsPersistent()},
                 {texts::kKeyPosition, WriteVector3(transform.GetLocalPosition())},
                 {texts::kKeyRotation, WriteVector3(transform.GetLocalEulerAngles())},
                 {texts::kKeyScale, WriteVector3(transform.GetLocalScale())}};
    json components = json::array();
    for (size_t i = 1; i < object.GetComponentCount(); ++i) {
        const Component& component = *object.GetComponentAt(i);
        if (component.IsDestroying())
            continue;
        std::string type = ComponentRegistry::NameOf(component);
        if (type.empty()) {
            LogSink::Write(LogType::Warning, fmt::format(fmt::runtime(texts::kUnregisteredComponent),
                                                         DemangledName(typeid(component)), object.GetName()));
            continue;
        }
        json fields = json::object();
        component.Serialize(fields);
        components.push_back({{texts::kKeyType, type},
                              {texts::kKeyEnabled, component.IsEnabled()},
                              {texts::kKeyFields, fields}});
    }
    node[texts::kKeyComponents] = std::move(components);
    json children = json::array();
    for (size_t i = 0; i < transform.GetChildCount(); ++i) {
        const SceneObject& child = transform.GetChild(i)->GetSceneObject();
        if (!child.IsDestroying())
            children.push_back(Describe(child));
    }
    node[texts::kKeyChildren] = std::move(children);
    return node;
}

namespace {
// Logs and returns false when the document is not a sound template.
bool IsSoundTemplate(const json& objectTemplate) {
    auto name = objectTemplate.is_object() ? objectTemplate.find(texts::kKeyName) : objectTemplate.end();
    const std::string where =
        name != objectTemplate.end() && name->is_string() ? name->get<std::string>() : "";
    std::string problem = TemplateBuilder::Check(objectTemplate, where);
    if (problem.empty())
        return true;
    LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kBadTemplate), problem));
    return false;
}

SceneObject* Build(const json& objectTemplate, SceneObject* parent, bool asClone) {
    if (!IsSoundTemplate(objectTemplate))
        return nullptr;
    Ref<SceneObject> root(TemplateBuilder::Build(objectTemplate, parent));
    if (asClone)
        root->SetName(root->GetName() + std::string(texts::kCloneSuffix));
    WorldState::Get().RefreshTree(*root);
    return root.Get();
}
} // namespace

SceneObject* BuildFromTemplate(const json& objectTemplate, SceneObject* parent) {
    return Build(objectTemplate, parent, false);
}

SceneObject* Instantiate(const json& objectTemplate, SceneObject* parent) {
    return Build(objectTemplate, parent, true);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    return Instantiate(ToTemplate(original), parent);
}

json ToTemplate(const SceneObject& object) {
    return TemplateBuilder::Describe(object);
}

} // namespace engine
