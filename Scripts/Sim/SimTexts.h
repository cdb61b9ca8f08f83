#pragma once

#include <string_view>

// Fixed texts of the doors: the door model's clip names, template and Lua names.
namespace sim_texts {

// Clips of the door model's GPU skinning animation.
inline constexpr std::string_view kClipOpen = "open";
inline constexpr std::string_view kClipClose = "close";
inline constexpr std::string_view kClipRest = "idle";

inline constexpr const char* kComponentDoor = "SimDoor";
inline constexpr const char* kComponentDoorManager = "SimDoorManager";
inline constexpr const char* kFieldIgnoreForceOpen = "IgnoreForceOpen";

inline constexpr const char* kLuaDoor = "SimDoor";
inline constexpr const char* kLuaDoorManager = "SimDoorManager";

} // namespace sim_texts
