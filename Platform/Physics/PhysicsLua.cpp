/*
 * Exposes the physics types and ray queries to Lua. Hits are bound as values, colliders as a class
 * chain from engine::Component down to BoxCollider, and Physics as a set of static functions. A
 * script's origin, direction and mask are converted here to an engine::Ray and an unsigned mask
 * before Physics does the work.
 */
#include "Platform/Physics/PhysicsLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsTexts.h"

namespace physics {
namespace {

// Scripts write masks as signed ints (-1 is every layer).
uint32_t MaskFromScript(int32_t mask) {
    // The conversion keeps the bit pattern: -1 becomes 0xFFFFFFFF, the same as
    // Physics::kAllLayers.
    return static_cast<uint32_t>(mask);
}

} // namespace

void BindPhysics(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Class<RaycastHit>(L, texts::kRaycastHitClass, lua::Semantics::Value)
        .Property("collider", [](const RaycastHit& hit) { return hit.collider.Get(); })
        .Property("transform", &RaycastHit::GetTransform)
        .Field("point", &RaycastHit::point)
        .Field("normal", &RaycastHit::normal)
        .Field("distance", &RaycastHit::distance);
    lua::Class<Collider, engine::Component>(L, texts::kColliderClass);
    lua::Class<BoxCollider, Collider>(L, texts::kBoxColliderClass)
        .Property("center", &BoxCollider::GetCenter, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize);
    // Raycast is bound twice, with and without a layer mask; the shorter form falls back on the
    // C++ default of all layers.
    lua::Class<Physics>(L, texts::kPhysicsClass)
        .Static("Raycast",
                [](const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int32_t layerMask,
                   lua::Out<RaycastHit>& hit) {
                    // Physics::Raycast resets the hit before it searches, so after a false result
                    // the script gets an empty hit with no collider.
                    return Physics::Raycast(engine::Ray(origin, direction), hit.value, maxDistance,
                                            MaskFromScript(layerMask));
                })
        .Static("Raycast", [](const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              lua::Out<RaycastHit>& hit) {
            return Physics::Raycast(engine::Ray(origin, direction), hit.value, maxDistance);
        });
}

} // namespace physics
