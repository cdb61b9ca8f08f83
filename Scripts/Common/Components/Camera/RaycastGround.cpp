/*
 * Picks points on the plane y = 0.
 */
#include "Scripts/Common/Components/Camera/RaycastGround.h"

#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/Plane.h"
#include "Platform/Render/Camera.h"

glm::vec3 RaycastGround(const engine::Ray& ray) {
    static const engine::Plane ground(engine::math::kUp, glm::vec3(0.0f));
    float enter = 0.0f;
    // The return value is not needed, as enter alone gives the point: from y = 10 it is 10
    // straight down and -10 straight up.
    ground.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

glm::vec3 ScreenPointToGround(const render::Camera& camera, const glm::vec2& screenPos) {
    return RaycastGround(camera.ScreenPointToRay(glm::vec3(screenPos, 0.0f)));
}
