#pragma once

namespace physics {

// Makes the colliders nameable in templates and scenes, with their fields.
void RegisterPhysicsComponents();

} // namespace physics
