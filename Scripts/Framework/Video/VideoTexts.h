#pragma once

#include <string_view>

namespace video_texts {

// The object CreateImage makes for a video image.
inline constexpr std::string_view kImageObjectName = "VideoImage";

// Lua-facing names.
inline constexpr const char* kLuaVideoImage = "VideoImage";

} // namespace video_texts
