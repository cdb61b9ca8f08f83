/*
 * Registers the scene object helpers and the null test for engine objects with Lua.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/TypeObject.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "Scripts/LuaHost/Extensions/HandleOrNull.h"
#include "Scripts/LuaHost/Extensions/SceneObjectExtension.h"

void BindSceneObjectExtension(lua::Environment& environment) {
    lua_State* L = environment.State();
    using X = SceneObjectExtension;
    using S = engine::SceneObject;
    // A script names a component by a type object at run time, so the C++ template
    // GetOrAddComponent cannot serve it; the lambda captures the state to call the run-time
    // counterpart.
    lua::Class<X>(L, extensions_texts::kSceneObjectExtension)
        .Extension("SetLayer", &X::SetLayer)
        .Extension("GetOrAddComponent", [L](S& object, const lua::TypeObject& type) {
            return lua::GetOrAddComponentOfType(L, object, type);
        });
}

void BindEngineObjectExtension(lua::Environment& environment) {
    using O = engine::Object;
    // HandleOrNull turns nil and dead handles into null, so IsNull answers true for them where a
    // plain object argument would raise an error.
    lua::Class<EngineObjectExtension>(environment.State(), extensions_texts::kEngineObjectExtension)
        .Extension<O>("IsNull",
                      [](HandleOrNull<O> object) { return EngineObjectExtension::IsNull(object.object); });
}
