#pragma once

#include "Platform/Engine/Plane.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <glm/vec3.hpp>

#include <functional>
#include <span>
#include <vector>

namespace render {

class Camera;

struct BoundingSphere {
    glm::vec3 position{0.0f};
    float radius = 0.0f;
};

// A sphere's visibility changed in the last test.
struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
};

// Visibility of a caller's bounding spheres. The group reads the caller's buffer in place (it is
// never copied), so the caller hands it again whenever it moves; the count says how many of its
// spheres are in use. Every test reports the spheres whose visibility changed since the last one;
// a sphere starts invisible. In the render phase every group with a target camera is tested
// against that camera's frustum.
class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    void SetBoundingSpheres(const BoundingSphere* spheres) { this->spheres = spheres; }
    // Spheres beyond a smaller count forget their visibility.
    void SetBoundingSphereCount(int count);
    int GetBoundingSphereCount() const { return static_cast<int>(visible.size()); }

    void SetStateChanged(StateChanged callback) { onStateChanged = std::move(callback); }

    Camera* GetTargetCamera() const;
    void SetTargetCamera(Camera* camera);

    engine::Transform* GetDistanceReferencePoint() const { return referencePoint.Get(); }
    void SetDistanceReferencePoint(engine::Transform* point) {
        referencePoint = engine::Ref<engine::Transform>(point);
    }

    bool IsVisible(int index) const;

    // Tests every sphere in use against the planes (normals pointing into the volume): a sphere
    // is visible unless it lies wholly behind one of them. The callback may change the spheres,
    // the count or dispose the group; the test stops where its buffer no longer holds.
    void Cull(std::span<const engine::Plane, 6> planes);

    // Stops testing and reporting; the group is left empty.
    void Dispose();
    bool IsDisposed() const { return disposed; }

    // The render phase's test of every group against its target camera (installed with the first group).
    static void CullAll();

private:
    const BoundingSphere* spheres = nullptr;
    // One entry per sphere in use.
    std::vector<bool> visible;
    StateChanged onStateChanged;
    engine::Ref<engine::Transform> referencePoint;
    engine::Ref<Camera> targetCamera;
    bool disposed = false;
};

} // namespace render
