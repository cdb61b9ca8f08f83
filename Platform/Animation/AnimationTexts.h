/*
 * Holds the string constants shared by the controller reader, the component registration, the log
 * messages and the Lua bindings. Changing a document key changes which files load, and changing a
 * class name changes what scripts see.
 */
#pragma once

namespace animation::texts {

// Controller documents (see docs/formats.md).
inline constexpr const char* kLayers = "layers";
inline constexpr const char* kStates = "states";
inline constexpr const char* kClips = "clips";
// Read from clips, layers and states alike.
inline constexpr const char* kName = "name";
inline constexpr const char* kClip = "clip";
inline constexpr const char* kLength = "length";
inline constexpr const char* kLoop = "loop";
// Serves both as a state's key in controller documents and as the animator component's field.
inline constexpr const char* kSpeed = "speed";
inline constexpr const char* kDefaultState = "defaultState";
inline constexpr const char* kBehaviours = "behaviours";
inline constexpr const char* kType = "type";
inline constexpr const char* kFields = "fields";
// Animator template component and fields.
inline constexpr const char* kAnimatorComponent = "Animator";
inline constexpr const char* kController = "controller";

// Filled with the object's name, the state's hash rather than its name, and the requested layer,
// which is -1 for any layer.
inline constexpr const char* kUnknownState = "[Animator] {}: no state {} on layer {}";
inline constexpr const char* kBusy = "[Animator] {}: the controller cannot change while its states notify";
inline constexpr const char* kUnknownBehaviour = "state behaviour type {} is not registered";

// Lua face.
inline constexpr const char* kAnimatorClass = "Animator";
inline constexpr const char* kStateInfoClass = "AnimatorStateInfo";
inline constexpr const char* kControllerClass = "RuntimeAnimatorController";
inline constexpr const char* kClipClass = "AnimationClip";
inline constexpr const char* kCurveClass = "AnimationCurve";
inline constexpr const char* kKeyframeClass = "Keyframe";

} // namespace animation::texts
