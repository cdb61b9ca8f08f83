#pragma once

// Fixed texts of the scene camera and its selectors.
namespace camera_texts {

inline constexpr const char* kCameraController = "CameraController";
inline constexpr const char* kMapSwipeGesture = "MapSwipeGesture";
inline constexpr const char* kTargetSelector = "TargetSelector";
inline constexpr const char* kFocusListener = "FocusListener";
inline constexpr const char* kUICamera = "UICamera";
// The animator state the camera shake plays.
inline constexpr const char* kShakeState = "Shake";
// User data of a UI object that lets swipes through to the camera when swipe-through is on.
inline constexpr const char* kSwipeThroughMarker = "CameraSwipe";
// The field the shake animation drives.
inline constexpr const char* kShakeOffsetField = "ShakeOffest";

} // namespace camera_texts
