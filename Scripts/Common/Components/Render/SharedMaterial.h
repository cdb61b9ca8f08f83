#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Render/Material.h"

#include <memory>

// The shared material in the first slot of the object's renderer, or none without a renderer or
// material.
std::shared_ptr<render::Material> FirstSharedMaterial(const engine::Component& component);
