/*
 * Exposes UIObjectExtension to scripts: three of its functions take a UI object first and are
 * registered as extensions, beside one static property.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "Scripts/LuaHost/Extensions/UIObjectExtension.h"

void BindUIObjectExtension(lua::Environment& environment) {
    using X = UIObjectExtension;
    // FullScreenRect is given a getter but no setter, and the getter reads the static itself.
    lua::Class<X>(environment.State(), extensions_texts::kUIObjectExtension)
        .StaticProperty("FullScreenRect", [] { return X::FullScreenRect; })
        .Extension("MakeFullSafeArea", &X::MakeFullSafeArea)
        .Extension("GetListContainerInParent", &X::GetListContainerInParent)
        .Extension("GlobalToLocalByV2", &X::GlobalToLocalByV2)
        .Extension("GlobalToLocalByV3", &X::GlobalToLocalByV3);
}
