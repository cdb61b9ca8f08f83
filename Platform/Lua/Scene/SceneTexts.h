/*
 * Holds the strings shared by the scene bindings: class names and printf-style error patterns,
 * whose arguments callers must match in number and order.
 */
#pragma once

// Names under which the scripts see the engine's scene classes, and the scene bindings' errors.
namespace lua::scene_texts {

inline constexpr const char* kEngineObject = "EngineObject";
inline constexpr const char* kSceneObject = "SceneObject";
inline constexpr const char* kComponent = "Component";
inline constexpr const char* kTransform = "Transform";
inline constexpr const char* kTime = "Time";
inline constexpr const char* kRectTransform = "RectTransform";
inline constexpr const char* kRay = "Ray";
inline constexpr const char* kBounds = "Bounds";
inline constexpr const char* kRect = "Rect";
inline constexpr const char* kLayerMask = "LayerMask";

// Takes the name of the type that has no class record.
inline constexpr const char* kNotAClass = "a component class expected, got the type %s";
// Takes the class name; used when ComponentTypes::Create returns null.
inline constexpr const char* kNotAddable = "%s cannot be added by scripts";
// Takes two strings: what was to be added, then the scene object's name.
inline constexpr const char* kObjectDestroying =
    "cannot add %s to the scene object '%s': it is being destroyed";

} // namespace lua::scene_texts
