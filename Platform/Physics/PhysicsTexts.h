/*
 * Names the physics types for templates, scenes and Lua; these strings are what content and
 * scripts write, so changing one breaks those that use the old name.
 */
#pragma once

namespace physics::texts {

// Template component names and fields.
inline constexpr const char* kBoxColliderComponent = "BoxCollider";
inline constexpr const char* kCenter = "center";
inline constexpr const char* kSize = "size";

// Lua face.
inline constexpr const char* kColliderClass = "Collider";
inline constexpr const char* kBoxColliderClass = "BoxCollider";
inline constexpr const char* kRaycastHitClass = "RaycastHit";
inline constexpr const char* kPhysicsClass = "Physics";

} // namespace physics::texts
