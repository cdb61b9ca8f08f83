/*
 * Gives Lua scripts getters for a tween's current value, in one to four components, and its eased
 * progress, plus a Kill that passes on whether to complete first.
 */
#include "Platform/Tween/TweenLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Tween/TweenTexts.h"

namespace tween {

void BindTween(lua::Environment& environment) {
    lua::Class<Tween>(environment.State(), texts::LuaClass)
        .Property("value", &Tween::Value)
        .Property("vector2", &Tween::Vector2)
        .Property("vector3", &Tween::Vector3)
        .Property("vector4", &Tween::Vector4)
        .Property("easedProgress", &Tween::EasedProgress)
        .Method("Kill", [](Tween& tween, bool complete) { tween.Kill(complete); });
}

} // namespace tween
