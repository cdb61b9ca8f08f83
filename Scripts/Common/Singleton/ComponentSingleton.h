#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/World.h"
#include "Scripts/Common/Singleton/SingletonTexts.h"

#include <fmt/format.h>

#include <string>

// Base of the services that are scene components: the first access creates the component on a
// new object under one persistent root object, where it survives every scene load.
// Main thread only.
template <class T> class ComponentSingleton : public engine::Component {
public:
    // The instance, created when there is none; never one that is being destroyed.
    static T* Instance();
    static bool HasInstance() { return IsLive(instance); }

    // Does nothing; Instance()->Startup() forces creation at a chosen moment.
    void Startup() {}

    virtual void Init() {}
    virtual void Dispose() {}

    // Calls Dispose, forgets the instance and destroys its own scene object.
    void DestroySelf();

protected:
    // The creation hook: adopts this component when there is no instance, keeps its object
    // across scene loads and calls Init. A service may declare its own creation step instead.
    void Awake() override;

private:
    static bool IsLive(const engine::Ref<T>& ref) {
        return ref.IsUsable() && !ref->GetSceneObject().IsDestroying();
    }

    static inline engine::Ref<T> instance;
};

template <class T> T* ComponentSingleton<T>::Instance() {
    if (IsLive(instance))
        return instance.Get();
    instance = engine::World::FindObjectOfType<T>();
    if (IsLive(instance))
        return instance.Get();

    engine::SceneObject* object = engine::SceneObject::Create(engine::TypeName<T>());
    T* created = object->AddComponent<T>();
    instance = created;
    if (!IsLive(instance))
        return nullptr;
    engine::SceneObject* root = engine::SceneObject::Find(singleton_texts::kPersistentRootName);
    if (!root) {
        root = engine::SceneObject::Create(std::string(singleton_texts::kPersistentRootName));
        root->SetPersistent(true);
    }
    object->GetTransform().SetParent(&root->GetTransform());
    return instance.Get();
}

template <class T> void ComponentSingleton<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (!IsLive(instance)) {
        instance = self;
    } else if (instance.Get() != self) {
        engine::LogSink::Write(engine::LogType::Warning,
                               fmt::format(fmt::runtime(singleton_texts::kDuplicateComponent),
                                           engine::TypeName<T>(), GetSceneObject().GetName(),
                                           instance->GetSceneObject().GetName()));
    }
    GetSceneObject().SetPersistent(true);
    Init();
}

template <class T> void ComponentSingleton<T>::DestroySelf() {
    Dispose();
    instance.Reset();
    engine::Object::Destroy(&GetSceneObject());
}
