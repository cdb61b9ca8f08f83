#pragma once

#include <string_view>

namespace render::texts {

inline constexpr std::string_view NotReadable =
    "Texture '{}' is not readable; mark it readable to access its pixels";
inline constexpr std::string_view PixelCountMismatch = "SetPixels on '{}': {} colours given for {} pixels";
inline constexpr std::string_view InvalidSize = "Texture size {} x {} is not allowed";
inline constexpr std::string_view NoActiveRenderTexture = "ReadPixels into '{}': no render texture is active";
inline constexpr std::string_view NotATemporary =
    "ReleaseTemporary: the texture is not a checked-out temporary render texture";
inline constexpr std::string_view EncodeFailed = "EncodeToPNG of '{}' failed";
inline constexpr std::string_view TemporaryName = "TempBuffer";

} // namespace render::texts
