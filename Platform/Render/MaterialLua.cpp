/*
 * Registers shaders, materials and property blocks with Lua, one function per class. Properties
 * are reachable from scripts by integer id or by name, and a name is turned into an id through
 * Shader::PropertyToID before the native member runs, so both forms reach the same entry.
 * ByIdOrName generates these four overloads for each setter and getter pair, which keeps materials
 * and property blocks consistent.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MaterialPropertyBlock.h"
#include "Platform/Render/RenderLua.h"

#include <string>
#include <string_view>

namespace render {

namespace {

// A setter and getter pair that scripts call with a property id or name.
template <class T, class V, class C>
void ByIdOrName(C& binding, const std::string& set, const std::string& get, void (T::*setter)(int, V),
                V (T::*getter)(int) const) {
    // Each script name is registered twice, and the argument type selects the overload. The member
    // pointers are captured by value, because the lambdas outlive this call.
    binding.Method(set, [setter](T& self, int id, V value) { (self.*setter)(id, value); })
        .Method(set, [setter](T& self, std::string_view name,
                              V value) { (self.*setter)(Shader::PropertyToID(name), value); })
        .Method(get, [getter](const T& self, int id) { return (self.*getter)(id); })
        .Method(get, [getter](const T& self, std::string_view name) {
            // The conversion happens here, so the bound class needs only a getter that takes an
            // id.
            return (self.*getter)(Shader::PropertyToID(name));
        });
}

void BindShader(lua_State* L) {
    using S = Shader;
    // The lambdas settle which native overload is meant, since the address of an overloaded
    // function is ambiguous by itself. The global values and keywords are static calls that take
    // no shader instance, unlike the material's keyword methods, which change that one material.
    lua::Class<S, engine::Object>(L, "Shader")
        .Property("passCount", &S::GetPassCount)
        .Property("renderQueue", &S::GetRenderQueue)
        .Static("Find", [](std::string_view name) { return S::Find(name); })
        .Static("PropertyToID", [](std::string_view name) { return S::PropertyToID(name); })
        .Static("SetGlobalFloat", [](std::string_view name, float value) { S::SetGlobalFloat(name, value); })
        .Static("SetGlobalFloat", [](int id, float value) { S::SetGlobalFloat(id, value); })
        .Static("GetGlobalFloat", [](std::string_view name) { return S::GetGlobalFloat(name); })
        .Static("GetGlobalFloat", [](int id) { return S::GetGlobalFloat(id); })
        .Static("SetGlobalVector",
                [](std::string_view name, glm::vec4 value) { S::SetGlobalVector(name, value); })
        .Static("SetGlobalVector", [](int id, glm::vec4 value) { S::SetGlobalVector(id, value); })
        .Static("GetGlobalVector", [](std::string_view name) { return S::GetGlobalVector(name); })
        .Static("GetGlobalVector", [](int id) { return S::GetGlobalVector(id); })
        .Static("SetGlobalTexture",
                [](std::string_view name, Texture* texture) { S::SetGlobalTexture(name, texture); })
        .Static("SetGlobalTexture", [](int id, Texture* texture) { S::SetGlobalTexture(id, texture); })
        .Static("GetGlobalTexture", [](std::string_view name) { return S::GetGlobalTexture(name); })
        .Static("GetGlobalTexture", [](int id) { return S::GetGlobalTexture(id); })
        .Static("EnableKeyword", [](std::string_view keyword) { S::EnableKeyword(keyword); })
        .Static("DisableKeyword", [](std::string_view keyword) { S::DisableKeyword(keyword); })
        .Static("IsKeywordEnabled", [](std::string_view keyword) { return S::IsKeywordEnabled(keyword); });
}

void BindMaterial(lua_State* L) {
    using M = Material;
    // The binding is kept in a variable so that ByIdOrName can go on adding methods to it after
    // the chain below.
    lua::Class<M, engine::Object> material(L, "Material");
    // Some properties do not read back what was written. renderQueue stores the raw number but
    // reads the queue in force, so after a script writes -1 it reads the shader's queue, or the
    // geometry queue when there is no shader. shaderKeywords replaces the whole set on write and
    // reads back sorted and without duplicates: writing B, A, B gives A, B.
    material
        .Property(
            "shader", [](const M& self) { return ShareOf(self.GetShader()); }, &M::SetShader)
        .Property("passCount", &M::GetPassCount)
        .Property("renderQueue", &M::GetRenderQueue, &M::SetRenderQueue)
        .Property("mainTexture", &M::GetMainTexture, &M::SetMainTexture)
        .Property("enableInstancing", &M::GetEnableInstancing, &M::SetEnableInstancing)
        .Property("hideFlags", &M::GetHideFlags, &M::SetHideFlags)
        .Property("shaderKeywords", &M::GetShaderKeywords, &M::SetShaderKeywords)
        .Method("EnableKeyword", [](M& self, std::string_view keyword) { self.EnableKeyword(keyword); })
        .Method("DisableKeyword", [](M& self, std::string_view keyword) { self.DisableKeyword(keyword); })
        .Method("IsKeywordEnabled",
                [](const M& self, std::string_view keyword) { return self.IsKeywordEnabled(keyword); })
        .Method("HasProperty", [](const M& self, int id) { return self.HasProperty(id); })
        .Method("HasProperty", [](const M& self, std::string_view name) {
            // An unknown name still goes through PropertyToID; the answer then depends on whether
            // this material holds a value under that id.
            return self.HasProperty(Shader::PropertyToID(name));
        });
    // The explicit types matter: SetFloat and GetFloat are overloaded for ids and names, and
    // naming M and float lets the compiler choose the id versions from the parameter types.
    ByIdOrName<M, float>(material, "SetFloat", "GetFloat", &M::SetFloat, &M::GetFloat);
    ByIdOrName<M, int>(material, "SetInt", "GetInt", &M::SetInt, &M::GetInt);
    // Colours and vectors use the same table, so a value set with SetColor is also what GetVector
    // returns for that property.
    ByIdOrName<M, glm::vec4>(material, "SetColor", "GetColor", &M::SetColor, &M::GetColor);
    ByIdOrName<M, glm::vec4>(material, "SetVector", "GetVector", &M::SetVector, &M::GetVector);
    ByIdOrName<M, Texture*>(material, "SetTexture", "GetTexture", &M::SetTexture, &M::GetTexture);
    // Scale and offset are separate calls for scripts but share one stored entry; setting either
    // leaves the other as it was.
    ByIdOrName<M, glm::vec2>(material, "SetTextureScale", "GetTextureScale", &M::SetTextureScale,
                             &M::GetTextureScale);
    ByIdOrName<M, glm::vec2>(material, "SetTextureOffset", "GetTextureOffset", &M::SetTextureOffset,
                             &M::GetTextureOffset);
    // Native.Material(shader) or Native.Material(source): a copy of every setting.
    lua::SharedConstructor<M, std::shared_ptr<Shader>>(L);
    // The new material has its own property values, so later changes to it leave the source alone,
    // but both go on using the same shader until one is given another.
    lua::SharedConstructor<M, const M&>(L);
}

void BindPropertyBlock(lua_State* L) {
    using B = MaterialPropertyBlock;
    // Unlike the shader and material bindings, this one names no engine::Object base, and scripts
    // create blocks with no arguments.
    lua::Class<B> block(L, "MaterialPropertyBlock");
    // Matrices have no script accessors here, yet a matrix set by native code makes isEmpty false
    // and is removed by Clear.
    block.Constructor<>().Property("isEmpty", &B::IsEmpty).Method("Clear", &B::Clear);
    // The block's own getters accept ids only; reading by name works for scripts because
    // ByIdOrName converts the name first.
    ByIdOrName<B, float>(block, "SetFloat", "GetFloat", &B::SetFloat, &B::GetFloat);
    ByIdOrName<B, glm::vec4>(block, "SetVector", "GetVector", &B::SetVector, &B::GetVector);
    ByIdOrName<B, glm::vec4>(block, "SetColor", "GetColor", &B::SetColor, &B::GetColor);
    ByIdOrName<B, Texture*>(block, "SetTexture", "GetTexture", &B::SetTexture, &B::GetTexture);
}

} // namespace

void BindMaterials(lua::Environment& environment) {
    // All three classes are registered in the one Lua state of this environment.
    lua_State* L = environment.State();
    BindShader(L);
    BindMaterial(L);
    BindPropertyBlock(L);
}

} // namespace render
