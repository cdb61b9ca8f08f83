/*
 * Routes the constructor's direction through SetDirection, so normalising happens in one place for
 * both.
 */
#include "Platform/Engine/Ray.h"

#include "Platform/Engine/MathUtil.h"

namespace engine {

Ray::Ray(const glm::vec3& rayOrigin, const glm::vec3& rayDirection) : origin(rayOrigin) {
    SetDirection(rayDirection);
}

void Ray::SetDirection(const glm::vec3& value) {
    direction = math::Normalize(value);
}

} // namespace engine
