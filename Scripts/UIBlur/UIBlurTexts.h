#pragma once

#include <string_view>

// Fixed texts of the blurred window backgrounds.
namespace ui_blur_texts {

inline constexpr std::string_view kFallbackCameraName = "UICamera";
inline constexpr std::string_view kBlurShaderName = "Hidden/UIBlur";
// Pass 0 down-samples, pass 1 blurs along the global offset.
inline constexpr int kBlurPassCount = 2;
inline constexpr std::string_view kErrShaderPasses =
    "UIBlurManager: the shader {0} needs {2} passes and has {1}; blurred backgrounds are off";
inline constexpr std::string_view kBlurOffsetProperty = "_BlurOffset";
inline constexpr std::string_view kBlurTextureName = "UIBlurTexture";

// Lua names.
inline constexpr const char* kLuaUIBlurManager = "UIBlurManager";
inline constexpr const char* kLuaInstance = "Instance";
inline constexpr const char* kLuaAddWindow = "AddWindow";
inline constexpr const char* kLuaRemoveWindow = "RemoveWindow";
inline constexpr const char* kLuaGetRenderCamera = "GetRenderCamera";
inline constexpr const char* kLuaMakeFullScreen = "MakeFullScreen";

} // namespace ui_blur_texts
