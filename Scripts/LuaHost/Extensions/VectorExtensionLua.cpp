/*
 * Registers one Get for each of the three vector sizes. Every binding is a thin lambda between the
 * Lua wrapper's output parameters and the plain float references of the native Get.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "Scripts/LuaHost/Extensions/VectorExtension.h"

void BindVectorExtensions(lua::Environment& environment) {
    lua_State* L = environment.State();
    using Out = lua::Out<float>;
    namespace texts = extensions_texts;
    // Get wants float references, so the lambda passes the value member of each Out, and the
    // native function writes straight into the wrapper.
    lua::Class<Vector2Extension>(L, texts::kVector2Extension)
        .Extension("Get",
                   [](const glm::vec2& v, Out& x, Out& y) { Vector2Extension::Get(v, x.value, y.value); });
    lua::Class<Vector3Extension>(L, texts::kVector3Extension)
        .Extension("Get", [](const glm::vec3& v, Out& x, Out& y, Out& z) {
            Vector3Extension::Get(v, x.value, y.value, z.value);
        });
    lua::Class<Vector4Extension>(L, texts::kVector4Extension)
        .Extension("Get", [](const glm::vec4& v, Out& x, Out& y, Out& z, Out& w) {
            Vector4Extension::Get(v, x.value, y.value, z.value, w.value);
        });
}
