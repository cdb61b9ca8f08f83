/*
 * Implements the scene object: its creation, lookup, active state, component list, messages and
 * destruction. Each object holds its transform as the first component, and the links between
 * transforms form the tree that the recursive walks follow. WorldState owns the objects, and
 * activity changes are passed to its Refresh and RefreshTree. Messages, Awake and OnDestroy run
 * user code that may destroy objects, so code that goes on after such calls holds Refs.
 * RequestDestroy only marks and queues a tree, while DestroyNow takes it apart in fixed passes.
 */
#include "Platform/Engine/SceneObject.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/WorldState.h"

#include <fmt/format.h>

namespace engine {

SceneObject::SceneObject(std::string objectName, TransformKind kind) : Object(std::move(objectName)) {
    std::unique_ptr<Transform> owned =
        kind == TransformKind::Rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // The transform does not go through Attach, so its owner and awoken flag are set by hand, and
    // it asks for no update calls.
    owned->owner = this;
    owned->awoken = true;
    owned->wantsUpdate = owned->wantsLateUpdate = owned->wantsFixedUpdate = false;
    // The raw pointer stays valid after the move below, since only ownership passes to the list
    // and the transform itself stays in place.
    transform = owned.get();
    components.push_back(std::move(owned));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent, TransformKind kind) {
    auto& world = WorldState::Get();
    // The constructor is private, so std::make_unique could not call it.
    SceneObject* object = world.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), kind)));
    // The object is registered as a root even when it has a parent, so SetParent starts from a
    // complete top-level object.
    world.AddRoot(object);
    if (parent)
        object->transform->SetParent(&parent->GetTransform(), false);
    return object;
}

SceneObject* SceneObject::Find(std::string_view name, bool includeInactive) {
    SceneObject* found = nullptr;
    World::VisitObjects(
        [&](SceneObject& object) {
            // In these visitors, true means go on and false ends the search.
            if (object.GetName() != name)
                return true;
            found = &object;
            return false;
        },
        includeInactive);
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    // Objects start with an empty tag, so without this test an empty search would match untagged
    // objects.
    if (tag.empty())
        return found;
    World::VisitObjects([&](SceneObject& object) {
        if (object.tag != tag)
            return true;
        found = &object;
        return false;
    });
    return found;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    if (tag.empty())
        return found;
    World::VisitObjects([&](SceneObject& object) {
        if (object.tag == tag)
            found.push_back(&object);
        return true;
    });
    return found;
}

bool SceneObject::SetLayer(int value) {
    if (!Layers::IsValid(value)) {
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kLayerOutOfRange), value));
        return false;
    }
    layer = value;
    return true;
}

RectTransform* SceneObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform);
}

SceneObject* SceneObject::GetParent() const {
    return transform->GetParentObject();
}

bool SceneObject::IsActiveInHierarchy() const {
    // Activity is worked out on demand by walking up to the root. One inactive ancestor is enough
    // to make the whole branch below it inactive, whatever the objects' own flags say.
    for (const Transform* t = transform; t; t = t->parent) {
        if (!t->owner->activeSelf)
            return false;
    }
    return true;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    // The flag changes before the refresh, so that IsActiveInHierarchy already gives the new
    // answer while the tree is processed.
    activeSelf = value;
    WorldState::Get().RefreshTree(*this);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component)
        return nullptr;
    // An object has exactly the one transform made in its constructor. A refused component is
    // freed when this call returns.
    if (dynamic_cast<Transform*>(component.get())) {
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kTransformNotAddable), GetName()));
        return nullptr;
    }
    return Attach(std::move(component), true);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, bool awaken) {
    Component* added = component.get();
    added->owner = this;
    // A component added to an object that is already being destroyed is marked as well, so that
    // component lookups skip it.
    if (IsDestroying())
        added->MarkDestroying();
    components.push_back(std::move(component));
    if (awaken) {
        // Awake or OnEnable may destroy the new component, so the result is read back through the
        // Ref and not from the raw pointer.
        Ref<Component> alive(added);
        WorldState::Get().Refresh(*added);
        return alive.Get();
    }
    return added;
}

bool SceneObject::SendMessage(const std::string& method, const MessageArg& arg, bool requireReceiver) {
    bool received = false;
    // A handler may destroy this object at once; nothing of it is touched after that.
    const Ref<SceneObject> self(this);
    if (!IsDestroying() && IsActiveInHierarchy()) {
        // The loop uses an index and reads the size again each time, because a handler may add
        // components and make the vector reallocate. Components added this way are reached in the
        // same pass.
        for (size_t i = 0; self && i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.IsDestroying())
                continue;
            const Component::MessageHandler* handler = component.FindMessageHandler(method);
            if (!handler || !*handler)
                continue;
            // Set before the call, so a handler that throws still counts as a receiver.
            received = true;
            // The copy keeps the function alive while it runs, even if the handler destroys its
            // component.
            Component::MessageHandler call = *handler;
            try {
                call(arg);
            } catch (const std::exception& e) {
                LogSink::Write(LogType::Exception,
                               fmt::format(fmt::runtime(texts::kMessageFailed), method, GetName(), e.what()));
            } catch (...) {
                LogSink::Write(LogType::Exception, fmt::format(fmt::runtime(texts::kMessageFailed), method,
                                                               GetName(), texts::kUnknownError));
            }
        }
    }
    // An inactive object, or one being destroyed, also ends up here with no receiver. As no
    // handler has run in that case, the object still exists and its name can be read.
    if (!received && requireReceiver)
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kNoReceiver), method, GetName()));
    return received;
}

bool SceneObject::BroadcastMessage(const std::string& method, const MessageArg& arg, bool requireReceiver) {
    // Targets are collected before the first message goes out, so handlers can change the tree
    // without disturbing the walk. Objects created meanwhile are left out, and destroyed ones are
    // skipped through their Ref.
    std::vector<Ref<SceneObject>> targets;
    VisitTree(
        [&](SceneObject& object) {
            targets.emplace_back(&object);
            return true;
        },
        false);
    bool received = false;
    for (const auto& target : targets) {
        // Passing false keeps single objects from logging; one error covers the whole tree if
        // nobody took the message.
        if (target && target->SendMessage(method, arg, false))
            received = true;
    }
    if (!received && requireReceiver)
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kNoReceiver), method, GetName()));
    return received;
}

bool SceneObject::VisitTree(const std::function<bool(SceneObject&)>& visitor, bool includeInactive) const {
    // A skipped branch returns true, because false would stop the whole walk and not just this
    // branch.
    if (IsDestroying() || (!includeInactive && !IsActiveInHierarchy()))
        return true;
    auto* self = const_cast<SceneObject*>(this);
    if (!visitor(*self))
        return false;
    for (size_t i = 0; i < transform->children.size(); ++i) {
        if (!transform->children[i]->owner->VisitTree(visitor, includeInactive))
            return false;
    }
    return true;
}

void SceneObject::RequestDestroy() {
    auto& world = WorldState::Get();
    VisitTree(
        [](SceneObject& object) {
            // Marking the object inside the visitor does not cut off its children, because
            // VisitTree tests the mark before it calls the visitor.
            object.MarkDestroying();
            for (auto& component : object.components)
                component->MarkDestroying();
            return true;
        },
        true);
    world.QueueDestroy(this);
}

void SceneObject::DestroyNow() {
    auto& world = WorldState::Get();
    std::vector<SceneObject*> tree;
    // This walk does not use VisitTree, which would skip objects already marked by RequestDestroy.
    // Parents are listed before their children.
    std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
        tree.push_back(&object);
        for (Transform* child : object.transform->children)
            collect(*child->owner);
    };
    collect(*this);
    // The whole tree is marked before any callback runs, so callbacks cannot find parts of it
    // through GetComponent or VisitTree.
    for (SceneObject* object : tree) {
        object->MarkDestroying();
        for (auto& component : object->components)
            component->MarkDestroying();
    }
    std::vector<Ref<Component>> all;
    for (SceneObject* object : tree) {
        for (auto& component : object->components)
            all.emplace_back(component.get());
    }
    for (const auto& component : all) {
        if (component)
            world.Refresh(*component);
    }
    for (const auto& component : all) {
        // Only components that were awoken get OnDestroy. The transform counts as awoken from
        // construction, so it is excluded by address.
        if (component && component->awoken && component.Get() != &component->owner->GetTransform())
            WorldState::Guard(*component, texts::kOnDestroy, [&] { component->OnDestroy(); });
    }
    for (const auto& component : all) {
        if (component)
            world.StopRoutines(*component);
    }
    if (transform->parent)
        std::erase(transform->parent->children, transform);
    else
        world.RemoveRoot(this);
    transform->parent = nullptr;
    // Going backwards handles descendants before their ancestors: a list of root, child,
    // grandchild is marked as grandchild, child, root.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        for (auto& component : (*it)->components)
            component->MarkDestroyed();
        (*it)->MarkDestroyed();
    }
    // Freeing starts only after everything is marked destroyed. This object is first in the list
    // and therefore freed last, so the loop must stay the final step.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        world.Free(*it);
}

} // namespace engine
