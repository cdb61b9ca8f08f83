/*
 * Names that tie the shadow feature and its pass to shaders, the layer and the profiler.
 */
#pragma once

#include <array>
#include <string_view>

// Fixed texts of the screen-space shadow layer; the game's shaders name the same.
namespace screen_shadow_texts {

// The pass hands these shader tags to its drawing settings in this order.
inline constexpr std::array<std::string_view, 3> kShaderTags = {"ScreenShadowCaster", "UniversalForward",
                                                                "SRPDefaultUnlit"};
inline constexpr std::string_view kLayerName = "ScreenShadow";
// The name under which shaders sample the result; the two names below only label the textures
// themselves.
inline constexpr std::string_view kGlobalTextureName = "_ScreenShadowTexture";
inline constexpr std::string_view kShadowTextureName = "_ScreenShadowRT";
inline constexpr std::string_view kWorkTextureName = "_ScreenShadowBlurRT";
inline constexpr std::string_view kHorizontalBlurProperty = "_HorizontalBlur";
inline constexpr std::string_view kVerticalBlurProperty = "_VerticalBlur";
inline constexpr std::string_view kProfilingName = "ScreenShadowRenderPass";
inline constexpr std::string_view kCommandBufferName = "ScreenShadowBlur";
// Used when the feature is constructed with an empty name.
inline constexpr std::string_view kFeatureName = "ScreenShadowRenderFeature";

} // namespace screen_shadow_texts
