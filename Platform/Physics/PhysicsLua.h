#pragma once

namespace lua {
class Environment;
}

namespace physics {

// Collider, BoxCollider, RaycastHit and the Physics queries. Needs the scene face (BindScene) first.
void BindPhysics(lua::Environment& environment);

} // namespace physics
