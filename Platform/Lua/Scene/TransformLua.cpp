/*
 * Exposes engine::Transform to scripts as a class whose properties each pair a getter with a
 * setter.
 */
#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Scene/SceneTexts.h"

namespace lua {

void BindTransform(Environment& environment) {
    using T = engine::Transform;
    // engine::Component is named as the base, so a Transform is registered as a kind of Component
    // and not as an unrelated class.
    Class<T, engine::Component>(environment.State(), scene_texts::kTransform)
        .Property("position", &T::GetPosition, &T::SetPosition)
        .Property("localPosition", &T::GetLocalPosition, &T::SetLocalPosition)
        .Property("rotation", &T::GetRotation, &T::SetRotation)
        .Property("localScale", &T::GetLocalScale, &T::SetLocalScale)
        // Setting keeps the world placement.
        .Property("parent", &T::GetParent, [](T& transform, T* parent) { transform.SetParent(parent); });
}

} // namespace lua
