#pragma once

// Fixed texts of the scene UI followers.
namespace scene_ui_texts {

inline constexpr const char* kSceneUIUpdater = "SceneUIUpdater";
inline constexpr const char* kEfficientUtility = "EfficientUtility";

// Placeholders: error message, stack trace.
inline constexpr const char* kOnLateUpdateFailed = "SceneUIUpdater.OnLateUpdate: {0}\n{1}";

} // namespace scene_ui_texts
