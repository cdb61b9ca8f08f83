/*
 * Tracks which bounding spheres touch a camera's frustum and reports changes. Constructing a group
 * adds it to a shared registry and makes sure a render phase hook exists; the hook runs CullAll,
 * which passes each eligible camera's planes to Cull. Callbacks run in the middle of both loops,
 * so each loop checks its state again before going on. Dispose takes the group out of the
 * registry.
 */
#include "Platform/Render/CullingGroup.h"

#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"

#include <algorithm>

namespace render {
namespace {

// Every group that is not disposed; main thread only.
std::vector<CullingGroup*>& Groups() {
    static std::vector<CullingGroup*> groups;
    return groups;
}

void InstallCulling() {
    // The static initialiser runs once, so however many groups are made, only one hook is added
    // and CullAll is not repeated per group.
    static const bool installed = [] {
        engine::World::AddPhaseHook(engine::FramePhase::Render,
                                    [](float, float) { CullingGroup::CullAll(); });
        return true;
    }();
    (void)installed;
}

} // namespace

CullingGroup::CullingGroup() {
    InstallCulling();
    Groups().push_back(this);
}

CullingGroup::~CullingGroup() {
    Dispose();
}

Camera* CullingGroup::GetTargetCamera() const {
    return targetCamera.Get();
}

void CullingGroup::SetTargetCamera(Camera* camera) {
    targetCamera = engine::Ref<Camera>(camera);
}

void CullingGroup::CullAll() {
    // A callback may dispose groups or make new ones: test the groups of the moment that still exist.
    const std::vector<CullingGroup*> snapshot = Groups();
    for (CullingGroup* group : snapshot) {
        const auto& groups = Groups();
        // The pointer is only compared until the registry confirms it; a group destroyed by an
        // earlier callback must not be dereferenced.
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            continue;
        Camera* camera = group->GetTargetCamera();
        // A group whose camera is missing or inactive is skipped and keeps its last visibility.
        if (camera && camera->IsActiveAndEnabled())
            group->Cull(camera->CalculateFrustumPlanes());
    }
}

void CullingGroup::SetBoundingSphereCount(int value) {
    // A negative count becomes 0. Added entries start false, so a new sphere that is in view is
    // reported by the next test.
    visible.resize(static_cast<size_t>(std::max(value, 0)), false);
}

bool CullingGroup::IsVisible(int index) const {
    return index >= 0 && static_cast<size_t>(index) < visible.size() && visible[static_cast<size_t>(index)];
}

void CullingGroup::Cull(std::span<const engine::Plane, 6> planes) {
    // All conditions are read afresh on each pass because the callback may dispose the group, drop
    // the buffer or shrink the count.
    for (int i = 0; !disposed && spheres && static_cast<size_t>(i) < visible.size(); ++i) {
        const BoundingSphere sphere = spheres[i];
        const bool inside = std::all_of(planes.begin(), planes.end(), [&](const engine::Plane& plane) {
            // With radius 2, a centre 1.5 behind a plane passes (-1.5 >= -2), while one 2.5 behind
            // fails.
            return plane.GetDistanceToPoint(sphere.position) >= -sphere.radius;
        });
        const bool was = visible[static_cast<size_t>(i)];
        if (inside == was)
            continue;
        // Stored before the callback, so IsVisible already gives the new state inside it and
        // nothing is written after a callback that clears the list.
        visible[static_cast<size_t>(i)] = inside;
        // A copy: the callback may replace or drop the group's own.
        if (StateChanged callback = onStateChanged)
            callback({i, inside, was});
    }
}

void CullingGroup::Dispose() {
    auto& groups = Groups();
    // Removing an absent group does nothing, so the destructor can call this after an explicit
    // Dispose.
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
    disposed = true;
    spheres = nullptr;
    visible.clear();
    onStateChanged = nullptr;
    referencePoint = {};
    targetCamera = {};
}

} // namespace render
