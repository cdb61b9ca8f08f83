#include "Platform/Render/CullingGroup.h"

#include <algorithm>

namespace render {

CullingGroup::CullingGroup() = default;

CullingGroup::~CullingGroup() {
    Dispose();
}

void CullingGroup::SetBoundingSphereCount(int value) {
    count = std::max(value, 0);
    visible.resize(static_cast<size_t>(count), false);
}

bool CullingGroup::IsVisible(int index) const {
    return index >= 0 && index < count && visible[static_cast<size_t>(index)];
}

void CullingGroup::Cull(std::span<const engine::Plane, 6> planes) {
    for (int i = 0; !disposed && spheres && i < count; ++i) {
        const BoundingSphere sphere = spheres[i];
        const bool inside = std::all_of(planes.begin(), planes.end(), [&](const engine::Plane& plane) {
            return plane.GetDistanceToPoint(sphere.position) >= -sphere.radius;
        });
        const bool was = visible[static_cast<size_t>(i)];
        if (inside == was)
            continue;
        visible[static_cast<size_t>(i)] = inside;
        // A copy: the callback may replace or drop the group's own.
        if (StateChanged callback = onStateChanged)
            callback({i, inside, was});
    }
}

void CullingGroup::Dispose() {
    disposed = true;
    spheres = nullptr;
    count = 0;
    visible.clear();
    onStateChanged = nullptr;
    referencePoint = {};
}

} // namespace render
