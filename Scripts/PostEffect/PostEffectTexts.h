/*
 * Gathers the names and messages shared by the post-effect code, its component registration and
 * its Lua bindings, so that each text is written once.
 */
#pragma once

#include <string_view>

// Fixed texts of the post-processing effects and the renderer feature lookup.
namespace post_effect_texts {

// PostProcessingEffectManager::Start looks the feature up by exactly this name; a feature
// registered under another one is not found.
inline constexpr std::string_view kBlitFeatureName = "DynamicBlitFeature";
inline constexpr std::string_view kPassName = "PostProcessPass";
inline constexpr std::string_view kTemporaryTextureName = "_PostProcessTempRT";
inline constexpr std::string_view kCommandBufferName = "DynamicBlit";
inline constexpr std::string_view kScaleProperty = "_RTHandleScale";

inline constexpr std::string_view kNoMainCamera =
    "PostProcessingEffectManager: no main camera with pipeline camera data; effects are off";
// The braces take the requested name: a target of Fog ends the message with 'Fog' in quotes.
inline constexpr std::string_view kUnknownEffect = "PostProcessingEffectManager: no effect named '{}'";
inline constexpr std::string_view kNoBlitFeature =
    "PostProcessingEffectManager: the main camera's renderer has no DynamicBlitFeature";

// Component types and fields in object templates and scenes (docs/formats.md).
inline constexpr const char* kPostProcessingEffectManager = "PostProcessingEffectManager";
// Serves both as the component type in templates and as the Lua class name, so a change reaches
// saved data and scripts alike.
inline constexpr const char* kMaterialSwitcher = "MaterialSwitcher";
inline constexpr const char* kFieldPostProcessMaterials = "postProcessMaterials";
inline constexpr const char* kFieldMaterialName = "materialName";
inline constexpr const char* kFieldMaterial = "material";
inline constexpr const char* kFieldMaterialsDict = "materialsDict";

// Lua names.
inline constexpr const char* kLuaApply = "Apply";
inline constexpr const char* kLuaStop = "Stop";
// Shared by seven Lua overloads that differ only in the type of the value.
inline constexpr const char* kLuaSetParam = "SetParam";
inline constexpr const char* kLuaSwitch = "Switch";

} // namespace post_effect_texts
