/*
 * Exposes the effect manager to Lua: Apply, Stop and one SetParam name that covers several value
 * types. Each type is registered as its own instance of SetParamOf, which passes the value to the
 * C++ overload of exactly that type.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Render/Texture.h"
#include "Scripts/PostEffect/PostEffectLua.h"
#include "Scripts/PostEffect/PostEffectTexts.h"
#include "Scripts/PostEffect/PostProcessingEffectManager.h"

#include <string_view>

namespace {

constexpr const char* kSetParamDoc =
    "Sets a parameter of the running effect's material: an integer, a number, a boolean (1 or 0), a "
    "Vector2 or Vector3 (padded with zeros), a Vector4 or colour, or a texture.";

// SetParam is overloaded, so its bare address names no single function; naming V picks the
// overload. The exact type counts: a texture pointer could also convert to bool, but the Texture
// overload matches it better and wins.
template <class V> void SetParamOf(PostProcessingEffectManager& self, std::string_view param, V value) {
    self.SetParam(param, value);
}

} // namespace

void BindPostProcessingEffectManager(lua::Environment& environment) {
    namespace texts = post_effect_texts;
    using M = PostProcessingEffectManager;
    // A new value type needs both a SetParam overload in the manager and a line here.
    lua::Class<M, engine::Component>(environment.State(), texts::kPostProcessingEffectManager)
        .Method(texts::kLuaApply, &M::Apply)
        .Doc("Runs the named effect in place of the running one; an unknown name only stops it.", {"target"})
        .Method(texts::kLuaStop, &M::Stop)
        .Method(texts::kLuaSetParam, &SetParamOf<int>)
        .Doc(kSetParamDoc, {"param", "value"})
        .Method(texts::kLuaSetParam, &SetParamOf<float>)
        .Method(texts::kLuaSetParam, &SetParamOf<bool>)
        .Method(texts::kLuaSetParam, &SetParamOf<glm::vec2>)
        .Method(texts::kLuaSetParam, &SetParamOf<glm::vec3>)
        .Method(texts::kLuaSetParam, &SetParamOf<glm::vec4>)
        .Method(texts::kLuaSetParam, &SetParamOf<render::Texture*>);
}
