#pragma once

#include "Platform/Engine/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

// Object templates are JSON documents (see docs/formats.md). Instantiate builds a new tree
// from one: objects and components first (declared fields, then Deserialize), then Awake and
// OnEnable in tree order. The root's name gets the clone suffix. Under a parent the root keeps
// the template's local placement; given a position and rotation, it is placed there in world
// space before Awake. Returns null (and logs) on a bad document.
SceneObject* Instantiate(const nlohmann::json& objectTemplate, SceneObject* parent = nullptr);
SceneObject* Instantiate(const nlohmann::json& objectTemplate, const glm::vec3& position,
                         const glm::quat& rotation, SceneObject* parent = nullptr);
// A deep copy of a live object, through its template. Objects its components hold by shared
// ownership (materials, meshes, controllers) are shared with the copy, not copied.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         SceneObject* parent = nullptr);
// The template of a live object; components of unregistered types are left out (with a warning).
// Held objects are written as their asset locations (null for objects from no location).
nlohmann::json ToTemplate(const SceneObject& object);

// Builds a tree without the clone suffix (scene loading). Returns null (and logs) on a bad document.
SceneObject* BuildFromTemplate(const nlohmann::json& objectTemplate, SceneObject* parent = nullptr);

} // namespace engine
