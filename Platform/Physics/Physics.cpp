/*
 * Keeps the list of colliders and runs the scene-wide queries over it. Colliders add and remove
 * themselves; a query takes the list through AllColliders, which first closes the holes, then
 * filters by Visible and asks each remaining collider for its own answer. The list's order decides
 * ties and the order of results, so it must stay the order of creation.
 */
#include "Platform/Physics/Physics.h"

#include <algorithm>
#include <vector>

namespace physics {
namespace {

// Live colliders in creation order; removal leaves a hole that the next query compacts, so
// many destroys in a row stay linear.
struct Registry {
    std::vector<Collider*> colliders;
    size_t holes = 0;

    void Compact() {
        if (holes > 0) {
            std::erase(colliders, nullptr);
            holes = 0;
        }
    }
};

Registry& Colliders() {
    // Built on first use, so it exists whenever the first collider is constructed.
    static Registry registry;
    return registry;
}

bool Visible(const Collider* collider, uint32_t layerMask) {
    // The null test must come first, as the other two call into the collider.
    return collider && (collider->GetLayerMask() & layerMask) != 0 && collider->IsQueryable();
}

} // namespace

void Physics::Add(Collider* collider) {
    Colliders().colliders.push_back(collider);
}

// Does nothing for a pointer that is not in the list, so a collider may be removed twice.
void Physics::Remove(Collider* collider) {
    Registry& registry = Colliders();
    auto found = std::find(registry.colliders.begin(), registry.colliders.end(), collider);
    if (found != registry.colliders.end()) {
        *found = nullptr;
        ++registry.holes;
    }
}

// The span points into the registry itself: adding a collider, or a later call that compacts, can
// make it invalid.
std::span<Collider* const> Physics::AllColliders() {
    Registry& registry = Colliders();
    registry.Compact();
    return registry.colliders;
}

bool Physics::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    hit = RaycastHit{};
    // Written as a negation so that a maxDistance that is not a number is refused like a negative
    // one.
    if (ray.GetDirection() == glm::vec3(0.0f) || !(maxDistance >= 0.0f)) {
        return false;
    }
    bool found = false;
    float nearest = maxDistance;
    // Kept apart from hit, because a collider that is missed may clear the hit it was given.
    RaycastHit candidate;
    for (Collider* collider : AllColliders()) {
        // Each hit shortens the reach for the colliders after it. With maxDistance 10, a first hit
        // at exactly 10 is accepted through !found; a second at 10 is not nearer, so the earlier
        // collider stays.
        if (Visible(collider, layerMask) && collider->Raycast(ray, candidate, nearest) &&
            (!found || candidate.distance < nearest)) {
            hit = candidate;
            nearest = candidate.distance;
            found = true;
        }
    }
    return found;
}

int Physics::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                std::span<Collider*> results, const glm::quat& orientation,
                                uint32_t layerMask) {
    size_t stored = 0;
    for (Collider* collider : AllColliders()) {
        // Stops once results is full, so further overlaps go unreported and an empty span gives 0
        // at once.
        if (stored == results.size()) {
            break;
        }
        if (Visible(collider, layerMask) && collider->OverlapsBox(center, halfExtents, orientation)) {
            results[stored++] = collider;
        }
    }
    return static_cast<int>(stored);
}

} // namespace physics
