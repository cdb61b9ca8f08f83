/*
 * Exposes textures, render textures, sprites and the enums they use to Lua. BindTextures registers
 * the enums first and then the classes, with Texture ahead of Texture2D and RenderTexture, which
 * name it as their base. Most entries point straight at the C++ methods, so scripts get the same
 * clamping, error logging and readability rules as native callers.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Render/RenderLua.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace render {

namespace {
// The strings are what scripts write, so changing one breaks scripts even if the C++ enumerator
// stays. A new enumerator has no name in Lua until it is added here.
void BindTextureEnums(lua_State* L) {
    // The order differs from the enum's declaration, which is harmless because each name is paired
    // with its own value.
    lua::Enum<TextureFormat>(L, "TextureFormat")
        .Value("Alpha8", TextureFormat::Alpha8)
        .Value("R8", TextureFormat::R8)
        .Value("RG16", TextureFormat::RG16)
        .Value("RGB24", TextureFormat::RGB24)
        .Value("RGBA32", TextureFormat::RGBA32)
        .Value("ARGB32", TextureFormat::ARGB32)
        .Value("RGBAHalf", TextureFormat::RGBAHalf)
        .Value("RGBAFloat", TextureFormat::RGBAFloat);
    lua::Enum<TextureWrapMode>(L, "TextureWrapMode")
        .Value("Repeat", TextureWrapMode::Repeat)
        .Value("Clamp", TextureWrapMode::Clamp)
        .Value("Mirror", TextureWrapMode::Mirror)
        .Value("MirrorOnce", TextureWrapMode::MirrorOnce);
    lua::Enum<FilterMode>(L, "FilterMode")
        .Value("Point", FilterMode::Point)
        .Value("Bilinear", FilterMode::Bilinear)
        .Value("Trilinear", FilterMode::Trilinear);
    lua::Enum<RenderTextureFormat>(L, "RenderTextureFormat")
        .Value("Default", RenderTextureFormat::Default)
        .Value("ARGB32", RenderTextureFormat::ARGB32)
        .Value("ARGBHalf", RenderTextureFormat::ARGBHalf)
        .Value("ARGBFloat", RenderTextureFormat::ARGBFloat)
        .Value("RGB111110Float", RenderTextureFormat::RGB111110Float)
        .Value("R8", RenderTextureFormat::R8)
        .Value("DefaultHDR", RenderTextureFormat::DefaultHDR);
    lua::Enum<HideFlags>(L, "HideFlags")
        .Value("None", HideFlags::None)
        .Value("HideInHierarchy", HideFlags::HideInHierarchy)
        .Value("HideInInspector", HideFlags::HideInInspector)
        .Value("DontSaveInEditor", HideFlags::DontSaveInEditor)
        .Value("NotEditable", HideFlags::NotEditable)
        .Value("DontSaveInBuild", HideFlags::DontSaveInBuild)
        .Value("DontUnloadUnusedAsset", HideFlags::DontUnloadUnusedAsset)
        .Value("DontSave", HideFlags::DontSave)
        .Value("HideAndDontSave", HideFlags::HideAndDontSave);
}
} // namespace

void BindTextures(lua::Environment& environment) {
    lua_State* L = environment.State();
    BindTextureEnums(L);
    using T = Texture;
    // width and height have a getter only, while the sampling settings also have a setter. No
    // constructor is registered, as Texture is abstract.
    lua::Class<T, engine::Object>(L, "Texture")
        .Property("width", &T::GetWidth)
        .Property("height", &T::GetHeight)
        .Property("filterMode", &T::GetFilterMode, &T::SetFilterMode)
        .Property("wrapMode", &T::GetWrapMode, &T::SetWrapMode)
        .Property("anisoLevel", &T::GetAnisoLevel, &T::SetAnisoLevel);

    using T2 = Texture2D;
    // Apply is bound twice through lambdas because default arguments are not part of a member
    // function pointer: scripts may pass no flags or both.
    lua::Class<T2, Texture>(L, "Texture2D")
        .Property("format", &T2::GetFormat)
        .Property("isReadable", &T2::IsReadable)
        .Method("GetPixel", &T2::GetPixel)
        .Method("SetPixel", &T2::SetPixel)
        .Method("Apply", [](T2& texture) { texture.Apply(); })
        .Method("Apply",
                [](T2& texture, bool updateMipmaps, bool makeNoLongerReadable) {
                    // With makeNoLongerReadable true, later GetPixel and SetPixel calls from the
                    // script only log an error.
                    texture.Apply(updateMipmaps, makeNoLongerReadable);
                })
        // Bytes in a Lua string.
        .Method("LoadRawTextureData",
                [](T2& texture, std::string_view bytes) {
                    // The length comes from the view, not from a terminator, because a Lua string
                    // may contain zero bytes. The span only borrows the string's memory, which is
                    // enough since LoadRawTextureData copies the bytes before it returns. The
                    // script still has to call Apply.
                    return texture.LoadRawTextureData(
                        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
                })
        .Static("SupportsTextureFormat", &SupportsTextureFormat);
    // This form takes the C++ defaults, RGBA32 with a mip chain. A rejected size still yields an
    // object, of size 0 x 0.
    lua::SharedConstructor<T2, int, int>(L);
    // Format and mip chain are given together; no form takes the format alone.
    lua::SharedConstructor<T2, int, int, TextureFormat, bool>(L);

    using R = RenderTexture;
    // Size and sampling settings come from the Texture base, so only format and depth are added,
    // both without a setter.
    lua::Class<R, Texture>(L, "RenderTexture")
        .Property("format", &R::GetFormat)
        .Property("depth", &R::GetDepth);
    lua::SharedConstructor<R, int, int, int>(L);
    lua::SharedConstructor<R, int, int, int, RenderTextureFormat>(L);

    // Both properties are read-only and no constructor is registered here, so scripts can inspect
    // a sprite they are handed but cannot create one through this binding.
    lua::Class<Sprite, engine::Object>(L, "Sprite")
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::GetRect);
}

} // namespace render
