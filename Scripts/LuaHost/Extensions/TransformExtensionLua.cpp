/*
 * Registers the transform helpers with Lua. The setters are bound directly and need a live
 * transform, while GetPosition goes through a lambda that accepts a missing one.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "Scripts/LuaHost/Extensions/HandleOrNull.h"
#include "Scripts/LuaHost/Extensions/TransformExtension.h"

void BindTransformExtension(lua::Environment& environment) {
    using X = TransformExtension;
    using T = engine::Transform;
    using Out = lua::Out<float>;
    // GetPosition returns its result through three float references, so the lambda takes Out
    // parameters and hands over their value fields. With a nil or dead transform all three become
    // 0.
    lua::Class<X>(environment.State(), extensions_texts::kTransformExtension)
        .Extension("SetPosition", &X::SetPosition)
        .Extension("SetLocalPosition", &X::SetLocalPosition)
        .Extension("SetEulerAngles", &X::SetEulerAngles)
        .Extension("SetLocalEulerAngles", &X::SetLocalEulerAngles)
        .Extension("SetForward", &X::SetForward)
        .Extension("LookAt", &X::LookAt)
        .Extension("SetLocalScale", &X::SetLocalScale)
        .Extension<T>("GetPosition",
                      [](HandleOrNull<T> transform, Out& x, Out& y, Out& z) {
                          X::GetPosition(transform.object, x.value, y.value, z.value);
                      })
        .Extension("SetLayer", &X::SetLayer);
}
