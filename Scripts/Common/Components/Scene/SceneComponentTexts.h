/*
 * Holds the strings by which the small scene components are known outside the C++ code. The type
 * registration and the Lua bindings both take them from here, so changing a text changes what
 * templates or scripts must write.
 */
#pragma once

// Fixed texts of the small scene components: template and Lua names.
namespace scene_component_texts {

inline constexpr const char* kDelayedChildReveal = "DelayedChildReveal";
inline constexpr const char* kLockRotation = "LockRotation";
// Serves as both the template name and the Lua class name, as kSwitchLight does.
inline constexpr const char* kLoopScenes = "LoopScenes";
inline constexpr const char* kSwitchLight = "SwitchLight";

inline constexpr const char* kLuaInitScenes = "InitScenes";
inline constexpr const char* kLuaRefreshLight = "RefreshLight";

// Template field names.
inline constexpr const char* kFieldDelayTime = "delayTime";
inline constexpr const char* kFieldEuler = "Euler";
inline constexpr const char* kFieldSceneLength = "SceneLength";
inline constexpr const char* kFieldVisualRange = "VisualRange";
inline constexpr const char* kFieldTarget = "Target";
inline constexpr const char* kFieldDayLight = "DayLight";
inline constexpr const char* kFieldNightLight = "NightLight";

} // namespace scene_component_texts
