#pragma once

#include "Platform/Engine/Message.h"
#include "Platform/Engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class RectTransform;
class Transform;

// A scene object's transform is a plain one or a rectangle transform, chosen at creation.
enum class TransformKind { Plain, Rect };

// A scene object: a transform, a layer and tag, own and in-hierarchy active flags, ordered
// components and a persistent flag. The world owns it; Destroy frees it at the end of the frame.
class SceneObject : public Object {
public:
    // A new active top-level object (or a child of parent, keeping local placement) in the
    // loaded scene.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr,
                               TransformKind kind = TransformKind::Plain);
    // The first active object with that name (or any object, with includeInactive), in search
    // order (roots in order, each tree depth-first); objects being destroyed are skipped.
    static SceneObject* Find(std::string_view name, bool includeInactive = false);
    // The first active object with that tag, or every one, in search order; an empty tag
    // finds nothing.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

    ~SceneObject() override;

    Transform& GetTransform() const { return *transform; }
    // The transform as a rectangle transform; null for a plain one.
    RectTransform* GetRectTransform() const;
    // The parent object, or null at the top level.
    SceneObject* GetParent() const;

    int GetLayer() const { return layer; }
    // Refuses (and logs) a layer outside 0..31.
    bool SetLayer(int value);
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const;
    // Cascades OnEnable/OnDisable through the subtree; deactivation stops routines.
    void SetActive(bool value);

    // A persistent top-level object survives scene loads; a child goes with its root.
    bool IsPersistent() const { return persistent; }
    void SetPersistent(bool value) { persistent = value; }

    // Awake runs inside the call (on an active object), then OnEnable.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);

    // Components in order, skipping those being destroyed; the transform is the first.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then the children depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    size_t GetComponentCount() const { return components.size(); }
    Component* GetComponentAt(size_t index) const { return components[index].get(); }

    // Calls the handler of that name on each component, in order. Returns whether any
    // component had one; with requireReceiver, a message nobody took is logged as an error.
    bool SendMessage(const std::string& method, const MessageArg& arg = {}, bool requireReceiver = true);
    // The same on this object and every active descendant, depth-first.
    bool BroadcastMessage(const std::string& method, const MessageArg& arg = {}, bool requireReceiver = true);

    // Visits this object and its descendants depth-first; the visitor returns false to stop.
    // Returns false when it was stopped.
    bool VisitTree(const std::function<bool(SceneObject&)>& visitor, bool includeInactive) const;

protected:
    void RequestDestroy() override;
    void DestroyNow() override;

private:
    friend class World;
    friend struct WorldState;
    friend class Transform;
    friend class Component;
    friend struct TemplateBuilder;

    SceneObject(std::string name, TransformKind kind);
    Component* Attach(std::unique_ptr<Component> component, bool awaken);

    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    std::string tag;
    bool activeSelf = true;
    bool persistent = false;
};

} // namespace engine

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Transform.h"

namespace engine {

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (component->IsDestroying())
            continue;
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (component->IsDestroying())
            continue;
        if (auto* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    }
    return found;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitTree(
        [&](SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitTree(
        [&](SceneObject& object) {
            for (T* match : object.GetComponents<T>())
                found.push_back(match);
            return true;
        },
        includeInactive);
    return found;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->GetParent()) {
        if (object->IsDestroying() || (!includeInactive && !object->IsActiveInHierarchy()))
            continue;
        if (T* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

} // namespace engine
