#pragma once

#include "Platform/Engine/Ray.h"

#include <glm/glm.hpp>

namespace render {
class Camera;
}

// The client's one rule for picking the ground (the plane y = 0): the point where the ray's line
// meets it, also when that lies behind the ray's origin; the origin itself when the ray runs
// parallel to the ground. The scene camera, tap selection, cell streaming and the territory
// overlay all pick through it.
glm::vec3 RaycastGround(const engine::Ray& ray);

// The ground point under a screen point (pixels, origin bottom left) of the camera.
glm::vec3 ScreenPointToGround(const render::Camera& camera, const glm::vec2& screenPos);
