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

// Template field names.
inline constexpr const char* kFieldDistance = "Distance";
inline constexpr const char* kFieldOrthographicSize = "OrthographicSize";
inline constexpr const char* kFieldPinchSpeed = "PinchSpeed";
inline constexpr const char* kFieldMouseWheelSpeed = "MouseWheelSpeed";
inline constexpr const char* kFieldSwipeTweenDuration = "SwipeTweenDuration";
inline constexpr const char* kFieldInitialTargetPos = "InitialTargetPos";
inline constexpr const char* kFieldLimitArea = "LimitArea";
inline constexpr const char* kFieldLimitDistance = "LimitDistance";
inline constexpr const char* kFieldLimitOrthographicSize = "LimitOrthographicSize";
inline constexpr const char* kFieldAudioDistanceRange = "AudioDistanceRange";
inline constexpr const char* kFieldShadowDistanceRange = "ShadowDistanceRange";
inline constexpr const char* kFieldIsEditRotation = "IsEditRotation";
inline constexpr const char* kFieldYawSpeed = "YawSpeed";
inline constexpr const char* kFieldPitchSpeed = "PitchSpeed";
inline constexpr const char* kFieldTargetLayer = "TargetLayer";

} // namespace camera_texts
