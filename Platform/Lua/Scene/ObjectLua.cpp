/*
 * Registers the engine's base object, scene objects and components with the scripts. The latter
 * two name engine::Object as their base, so BindEngineObject has to run before them. Finding and
 * adding components goes by a type object and is handed on to the functions of ComponentTypes.
 */
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Scene/SceneTexts.h"
#include "Platform/Lua/TypeObject.h"

#include <cstdint>
#include <string>

namespace lua {
void BindEngineObject(Environment& environment) {
    using O = engine::Object;
    // Destroy takes its object by reference, so the pointer passed on to the engine is not null.
    Class<O>(environment.State(), scene_texts::kEngineObject)
        .Property("name", &O::GetName, &O::SetName)
        // The same number the native callbacks report for an object (a battle slot's drop, say).
        .Method("GetInstanceID",
                [](const O& object) { return static_cast<std::int32_t>(object.GetInstanceID()); })
        .Static("Destroy", [](O& object) { O::Destroy(&object); });
}

void BindSceneObject(Environment& environment) {
    // GetComponent's lambda captures this state, because the search needs one and the script's
    // arguments do not supply it. It stays the state given at registration, even when a coroutine
    // makes the call.
    lua_State* L = environment.State();
    using S = engine::SceneObject;
    // The setters of layer and tag are lambdas that show the binder exactly one argument and no
    // result. GetComponent yields null when nothing matches, whereas AddComponent throws
    // ArgumentError for a class without a factory.
    Class<S, engine::Object>(L, scene_texts::kSceneObject)
        .Static("Create", [](const std::string& name) { return S::Create(name); })
        .Static("Find", [](std::string_view name) { return S::Find(name); })
        .Static("FindWithTag", [](std::string_view tag) { return S::FindWithTag(tag); })
        .Property("transform", [](const S& object) { return &object.GetTransform(); })
        .Property("active", &S::IsActiveSelf, &S::SetActive)
        .Bindable("SetActive", &S::SetActive)
        .Property("layer", &S::GetLayer, [](S& object, int layer) { object.SetLayer(layer); })
        .Property("tag", &S::GetTag, [](S& object, const std::string& tag) { object.SetTag(tag); })
        .Method("CompareTag", &S::CompareTag)
        .Method("GetComponent",
                [L](const S& object, const TypeObject& type) { return FindComponentOfType(L, object, type); })
        .Method("AddComponent", &AddComponentOfType);
}

void BindComponent(Environment& environment) {
    using C = engine::Component;
    // The first two getters return addresses, so scripts reach the live objects and not copies.
    Class<C, engine::Object>(environment.State(), scene_texts::kComponent)
        .Property("sceneObject", [](const C& component) { return &component.GetSceneObject(); })
        .Property("transform", [](const C& component) { return &component.GetTransform(); })
        .Property("enabled", &C::IsEnabled, &C::SetEnabled);
}

} // namespace lua
