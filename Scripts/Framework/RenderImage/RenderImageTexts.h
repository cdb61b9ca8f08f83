#pragma once

#include <string_view>

namespace render_image_texts {

// The layer every model shown in a render image sits on; only the render cameras and the shared
// light see it.
inline constexpr std::string_view kRenderImageLayer = "RenderImage";
// The background quad's material property for the second image's texture.
inline constexpr std::string_view kSecondTextureProperty = "_SecondTex";
// The object name given to the loaded manager instance.
inline constexpr std::string_view kManagerObjectName = "RenderImageManager";

// Template types and fields.
inline constexpr std::string_view kRenderImageComponent = "RenderImage";
inline constexpr std::string_view kManagerComponent = "RenderImageManager";
inline constexpr std::string_view kFieldModelTrans = "ModelTrans";
inline constexpr std::string_view kFieldBgModelTrans = "BgModelTrans";
inline constexpr std::string_view kFieldBgImageTrans = "BgImageTrans";
inline constexpr std::string_view kFieldModelInitPos = "ModelInitPos";
inline constexpr std::string_view kFieldRotateSpeed = "RotateSpeed";
inline constexpr std::string_view kFieldSwipeTweenDuration = "SwipeTweenDuration";
inline constexpr std::string_view kFieldShadowDistance = "ShadowDistance";
inline constexpr std::string_view kFieldSpringBackDuration = "springBackDuration";
inline constexpr std::string_view kFieldCommonLight = "CommonLight";
inline constexpr std::string_view kFieldRenderImageTemplate = "RenderImageTemplate";

// Lua-facing names.
inline constexpr const char* kLuaRenderImage = "RenderImage";
inline constexpr const char* kLuaRenderImageManager = "RenderImageManager";

} // namespace render_image_texts
