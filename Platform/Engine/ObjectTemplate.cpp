/*
 * Turns JSON templates into trees of scene objects, and live trees back into templates. The
 * functions that create objects all end in the free Build, which checks the whole document, builds
 * the objects depth first, adjusts the root and then hands the tree to WorldState::RefreshTree.
 * Copying a live object runs both directions, with Describe writing a template that Build reads
 * back through the same FieldContext. Check has to pass before TemplateBuilder::Build runs,
 * because that method reads values without testing their types. A structural error rejects the
 * whole document, while an unknown component type or a field that throws on reading is logged and
 * the rest is still built.
 */
#include "Platform/Engine/ObjectTemplate.h"

#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/FieldValue.h"
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/WorldState.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

struct TemplateBuilder {
    // An empty result means the document is sound.
    static std::string Check(const json& node, const std::string& where);
    // Needs a node that Check has passed. It does not refresh the tree, so the caller does that
    // once the root is complete.
    static SceneObject* Build(const json& node, SceneObject* parent, const FieldContext& context);
    static json Describe(const SceneObject& object, FieldContext& context);
    static void ReadFields(Component& component, const std::string& type, const json& fields,
                           const FieldContext& context);
};

namespace {
// The length must match exactly: for N = 3 both [1, 2] and [1, 2, 3, 4] fail, and so does [1, 2,
// null].
template <size_t N> bool IsNumbers(const json& value) {
    if (!value.is_array() || value.size() != N)
        return false;
    for (const auto& item : value) {
        if (!item.is_number())
            return false;
    }
    return true;
}

// The type of the fallback picks the FieldValue reader, so a glm::vec3 fallback reads three
// numbers and a glm::vec2 reads two. The length is not tested here, since Check has done that with
// IsNumbers.
template <class V> V ReadVector(const json& node, std::string_view key, const V& fallback) {
    auto found = node.find(key);
    return found == node.end() ? fallback : FieldValue<V>::Read(*found, FieldContext());
}

template <class V> json WriteVector(const V& value) {
    FieldContext context;
    return FieldValue<V>::Write(value, context);
}

// Check walks this list, so a key added to ReadRect belongs here too; otherwise its value would
// reach FieldValue unchecked.
constexpr std::string_view kRectKeys[] = {texts::kKeyAnchorMin, texts::kKeyAnchorMax,
                                          texts::kKeyAnchoredPosition, texts::kKeySizeDelta,
                                          texts::kKeyPivot};

// Each fallback is the rectangle's current value, so a missing key leaves the RectTransform
// default alone. A template without a size delta, for example, gives 100 by 100.
void ReadRect(const json& node, RectTransform& rect) {
    rect.SetAnchorMin(ReadVector(node, texts::kKeyAnchorMin, rect.GetAnchorMin()));
    rect.SetAnchorMax(ReadVector(node, texts::kKeyAnchorMax, rect.GetAnchorMax()));
    rect.SetAnchoredPosition(ReadVector(node, texts::kKeyAnchoredPosition, rect.GetAnchoredPosition()));
    rect.SetSizeDelta(ReadVector(node, texts::kKeySizeDelta, rect.GetSizeDelta()));
    rect.SetPivot(ReadVector(node, texts::kKeyPivot, rect.GetPivot()));
}

json WriteRect(const RectTransform& rect) {
    return {{texts::kKeyAnchorMin, WriteVector(rect.GetAnchorMin())},
            {texts::kKeyAnchorMax, WriteVector(rect.GetAnchorMax())},
            {texts::kKeyAnchoredPosition, WriteVector(rect.GetAnchoredPosition())},
            {texts::kKeySizeDelta, WriteVector(rect.GetSizeDelta())},
            {texts::kKeyPivot, WriteVector(rect.GetPivot())}};
}

// A missing key is not bad, because Build has a fallback for it. A key that is present with null
// does count as bad, as null fails the type tests passed in here.
template <class Test> bool HasBad(const json& node, std::string_view key, Test isGood) {
    auto found = node.find(key);
    return found != node.end() && !isGood(*found);
}
} // namespace

// Tests a node's own values first and then its children, and returns the first problem found. It
// covers structure only: whether a component type is registered, or whether its fields can be
// read, comes out later in Build and ReadFields.
std::string TemplateBuilder::Check(const json& node, const std::string& where) {
    if (!node.is_object())
        return where + " is not an object";
    if (HasBad(node, texts::kKeyName, [](const json& v) { return v.is_string(); }))
        return where + ": name is not a text";
    if (HasBad(node, texts::kKeyTag, [](const json& v) { return v.is_string(); }))
        return where + ": tag is not a text";
    // The integer test comes first, so 2.5 is refused before it could be cut down to 2. The
    // message spells its range out, so it has to change together with Layers::kCount.
    if (HasBad(node, texts::kKeyLayer, [](const json& v) {
            return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < Layers::kCount;
        }))
        return where + ": layer is not an integer in 0..31";
    for (auto key : {texts::kKeyActive, texts::kKeyPersistent}) {
        if (HasBad(node, key, [](const json& v) { return v.is_boolean(); }))
            return where + ": " + std::string(key) + " is not true or false";
    }
    for (auto key : {texts::kKeyPosition, texts::kKeyRotation, texts::kKeyScale}) {
        if (HasBad(node, key, IsNumbers<3>))
            return where + ": " + std::string(key) + " is not three numbers";
    }
    if (auto rect = node.find(texts::kKeyRectTransform); rect != node.end()) {
        if (!rect->is_object())
            return where + ": rectTransform is not an object";
        for (auto key : kRectKeys) {
            if (HasBad(*rect, key, IsNumbers<2>))
                return where + ": " + std::string(key) + " is not two numbers";
        }
    }
    if (auto components = node.find(texts::kKeyComponents); components != node.end()) {
        if (!components->is_array())
            return where + ": components is not a list";
        for (const auto& component : *components) {
            // The type iterator is dereferenced only after the tests for an object and for a found
            // key, so the order of the conditions below matters.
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
            // The path grows by the child's index at each level: "Panel/0/2" is the third child of
            // the first child of the root Panel.
            std::string problem = Check((*children)[i], where + "/" + std::to_string(i));
            if (!problem.empty())
                return problem;
        }
    }
    return {};
}

// Declared fields are read first and Deserialize runs after them, so it sees them already set and
// can override them. Each field has its own try block, so one bad value costs that field and not
// the others.
void TemplateBuilder::ReadFields(Component& component, const std::string& type, const json& fields,
                                 const FieldContext& context) {
    const std::string& objectName = component.GetSceneObject().GetName();
    if (fields.is_object()) {
        // Walks the declared fields rather than the JSON keys. A key that matches no field is
        // passed over here, but Deserialize still receives it with the whole value.
        for (const ComponentField& field : ComponentRegistry::FieldsOf(type)) {
            auto value = fields.find(field.name);
            if (value == fields.end())
                continue;
            try {
                field.read(component, *value, context);
            } catch (const std::exception& e) {
                LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kFieldFailed), field.name,
                                                           type, objectName, e.what()));
            }
        }
    }
    try {
        // Runs even when fields is not an object or a declared field has failed, so a component's
        // Deserialize has to cope with both.
        component.Deserialize(fields);
    } catch (const std::exception& e) {
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kFieldsFailed), type, objectName, e.what()));
    }
}

SceneObject* TemplateBuilder::Build(const json& node, SceneObject* parent, const FieldContext& context) {
    auto rect = node.find(texts::kKeyRectTransform);
    // The transform kind is fixed at creation by the mere presence of the rectTransform key.
    // ReadRect below dereferences GetRectTransform() on the strength of that choice.
    SceneObject* object =
        SceneObject::Create(node.value(texts::kKeyName, std::string(texts::kDefaultObjectName)), parent,
                            rect == node.end() ? TransformKind::Plain : TransformKind::Rect);
    object->SetActive(node.value(texts::kKeyActive, true));
    object->SetLayer(node.value(texts::kKeyLayer, 0));
    object->SetTag(node.value(texts::kKeyTag, std::string()));
    object->SetPersistent(node.value(texts::kKeyPersistent, false));
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(ReadVector(node, texts::kKeyPosition, glm::vec3(0.0f)));
    transform.SetLocalEulerAngles(ReadVector(node, texts::kKeyRotation, glm::vec3(0.0f)));
    transform.SetLocalScale(ReadVector(node, texts::kKeyScale, glm::vec3(1.0f)));
    if (rect != node.end())
        ReadRect(*rect, *object->GetRectTransform());

    if (auto components = node.find(texts::kKeyComponents); components != node.end()) {
        for (const auto& entry : *components) {
            const std::string type = entry.at(texts::kKeyType).get<std::string>();
            std::unique_ptr<Component> component = ComponentRegistry::Create(type);
            // An unknown type loses only this component and its fields; the object, its other
            // components and its children are still built.
            if (!component) {
                LogSink::Write(LogType::Error,
                               fmt::format(fmt::runtime(texts::kUnknownComponent), type, object->GetName()));
                continue;
            }
            // Set on the component before it is attached, so the object never holds it with the
            // wrong enabled state.
            component->enabled = entry.value(texts::kKeyEnabled, true);
            // Ownership moves to the object here, and the returned pointer is used from now on.
            // Fields are read after attaching because ReadFields asks the component for its scene
            // object to name it in log messages.
            Component* attached = object->Attach(std::move(component), false);
            if (auto fields = entry.find(texts::kKeyFields); fields != entry.end())
                ReadFields(*attached, type, *fields, context);
        }
    }
    if (auto children = node.find(texts::kKeyChildren); children != node.end()) {
        for (const auto& child : *children)
            Build(child, object, context);
    }
    return object;
}

// Writes the keys that Build reads, fallback values included. The rectTransform key appears only
// for an object that has a RectTransform, which is how Build restores the same transform kind.
json TemplateBuilder::Describe(const SceneObject& object, FieldContext& context) {
    const Transform& transform = object.GetTransform();
    json node = {{texts::kKeyName, object.GetName()},
                 {texts::kKeyActive, object.IsActiveSelf()},
                 {texts::kKeyLayer, object.GetLayer()},
                 {texts::kKeyTag, object.GetTag()},
                 {texts::kKeyPersistent, object.IsPersistent()},
                 {texts::kKeyPosition, WriteVector(transform.GetLocalPosition())},
                 {texts::kKeyRotation, WriteVector(transform.GetLocalEulerAngles())},
                 {texts::kKeyScale, WriteVector(transform.GetLocalScale())}};
    if (const RectTransform* rect = object.GetRectTransform())
        node[texts::kKeyRectTransform] = WriteRect(*rect);
    json components = json::array();
    // Starts at 1, so the component at index 0 gets no entry in the list; the transform's values
    // are written above under keys of their own.
    for (size_t i = 1; i < object.GetComponentCount(); ++i) {
        const Component& component = *object.GetComponentAt(i);
        // Components and children already marked for destruction are left out, so a copy does not
        // bring them back.
        if (component.IsDestroying())
            continue;
        std::string type = ComponentRegistry::NameOf(component);
        if (type.empty()) {
            LogSink::Write(LogType::Warning, fmt::format(fmt::runtime(texts::kUnregisteredComponent),
                                                         DemangledName(typeid(component)), object.GetName()));
            continue;
        }
        json fields = json::object();
        // Serialize fills the object first and the declared fields are written after it, into the
        // same JSON object that ReadFields later receives.
        component.Serialize(fields);
        for (const ComponentField& field : ComponentRegistry::FieldsOf(type))
            field.write(component, fields, context);
        components.push_back({{texts::kKeyType, type},
                              {texts::kKeyEnabled, component.IsEnabled()},
                              {texts::kKeyFields, fields}});
    }
    node[texts::kKeyComponents] = std::move(components);
    json children = json::array();
    for (size_t i = 0; i < transform.GetChildCount(); ++i) {
        const SceneObject& child = transform.GetChild(i)->GetSceneObject();
        if (!child.IsDestroying())
            children.push_back(Describe(child, context));
    }
    node[texts::kKeyChildren] = std::move(children);
    return node;
}

namespace {
// Logs and returns false when the document is not a sound template.
bool IsSoundTemplate(const json& objectTemplate) {
    auto name = objectTemplate.is_object() ? objectTemplate.find(texts::kKeyName) : objectTemplate.end();
    // Check has not run yet, so the name's type is tested here before it is used as the start of
    // the path in messages.
    const std::string where =
        name != objectTemplate.end() && name->is_string() ? name->get<std::string>() : "";
    std::string problem = TemplateBuilder::Check(objectTemplate, where);
    if (problem.empty())
        return true;
    LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kBadTemplate), problem));
    return false;
}

// Where a new tree goes: under a parent (keeping the template's local placement), and
// optionally at a world position and rotation.
struct Placement {
    SceneObject* parent = nullptr;
    // Both pointers borrow the caller's arguments for the length of one call. Null keeps the
    // template's local value.
    const glm::vec3* position = nullptr;
    const glm::quat* rotation = nullptr;
};

SceneObject* Build(const json& objectTemplate, const Placement& placement, bool asClone,
                   const FieldContext& context) {
    // Checked before anything is created, so a bad document leaves no half-built tree behind.
    if (!IsSoundTemplate(objectTemplate))
        return nullptr;
    // RefreshTree can run component code that destroys the root. The Ref then yields null at the
    // return, where a raw pointer would dangle.
    Ref<SceneObject> root(TemplateBuilder::Build(objectTemplate, placement.parent, context));
    if (asClone)
        root->SetName(root->GetName() + std::string(texts::kCloneSuffix));
    // Name, position and rotation are all final before RefreshTree, so Awake and OnEnable see the
    // values the caller asked for.
    if (placement.position)
        root->GetTransform().SetPosition(*placement.position);
    if (placement.rotation)
        root->GetTransform().SetRotation(*placement.rotation);
    WorldState::Get().RefreshTree(*root);
    return root.Get();
}

SceneObject* Copy(const SceneObject& original, const Placement& placement) {
    // One context serves both halves. Describe takes it as non-const and Build then reads with it,
    // so whatever the field writers record there is at hand for the readers.
    FieldContext context(FieldContext::Mode::LiveCopy);
    const json objectTemplate = TemplateBuilder::Describe(original, context);
    return Build(objectTemplate, placement, true, context);
}
} // namespace

SceneObject* BuildFromTemplate(const json& objectTemplate, SceneObject* parent) {
    // Only the parent is given, so position and rotation stay null and the template's local
    // placement holds.
    return Build(objectTemplate, {parent}, false, FieldContext());
}

SceneObject* Instantiate(const json& objectTemplate, SceneObject* parent) {
    return Build(objectTemplate, {parent}, true, FieldContext());
}

SceneObject* Instantiate(const json& objectTemplate, const glm::vec3& position, const glm::quat& rotation,
                         SceneObject* parent) {
    return Build(objectTemplate, {parent, &position, &rotation}, true, FieldContext());
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    return Copy(original, {parent});
}

SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         SceneObject* parent) {
    return Copy(original, {parent, &position, &rotation});
}

json ToTemplate(const SceneObject& object) {
    // A default context, not the LiveCopy one, since this template is handed out and has to stand
    // without the live object.
    FieldContext context;
    return TemplateBuilder::Describe(object, context);
}

} // namespace engine
