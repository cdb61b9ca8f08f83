#pragma once

// Fixed texts of the small scene components: template and Lua names.
namespace scene_component_texts {

inline constexpr const char* kDelayedChildReveal = "DelayedChildReveal";
inline constexpr const char* kLockRotation = "LockRotation";
inline constexpr const char* kLoopScenes = "LoopScenes";
inline constexpr const char* kSwitchLight = "SwitchLight";

inline constexpr const char* kLuaInitScenes = "InitScenes";
inline constexpr const char* kLuaRefreshLight = "RefreshLight";

} // namespace scene_component_texts
