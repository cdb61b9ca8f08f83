#pragma once

#include "Platform/Engine/SceneObject.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Object templates are JSON documents (see docs/formats.md). Instantiate builds a new tree
// from one: objects and components first (fields go to Deserialize), then Awake and OnEnable
// in tree order. The root's name gets the clone suffix. Returns null (and logs) on a bad document.
SceneObject* Instantiate(const nlohmann::json& objectTemplate, SceneObject* parent = nullptr);
// A deep copy of a live object, through its template.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
// The template of a live object; components of unregistered types are left out (with a warning).
nlohmann::json ToTemplate(const SceneObject& object);

// Builds a tree without the clone suffix (scene loading). Returns null (and logs) on a bad document.
SceneObject* BuildFromTemplate(const nlohmann::json& objectTemplate, SceneObject* parent = nullptr);

} // namespace engine
