#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Delegate.h"
#include "Platform/UI/GObject.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

class CameraController;

namespace render {
class Camera;
}

struct AutoScaleInfo {
    engine::Ref<engine::Transform> transform;
    float refSize = 0.0f;
    float refDistance = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
};

struct FollowInfo {
    engine::Ref<engine::Transform> transform;
    // The world position last used.
    glm::vec3 oldPosition{0.0f};
    bool hidden = false;
};

// Keeps UI objects over the scene transforms they follow and scales transforms with the camera's
// zoom. After all per-frame updates it re-places and re-scales only what changed: a still scene
// costs one position comparison per follower.
class SceneUIUpdater : public engine::Component {
public:
    // Called first in every pass.
    lua::Delegate<> OnLateUpdate;

    // Replaces an earlier registration of the object.
    void AddFollowUI(ui::GObject* uiObj, engine::Transform* followTrans);
    void RemoveFollowUI(const ui::GObject* uiObj);
    // A hidden follower keeps its place; unregistered objects are ignored.
    void SetFollowUIHidden(const ui::GObject* uiObj, bool hidden);
    // Appended as it is: no check for duplicates, no removal.
    void AddAutoScaleUI(engine::Transform* trans, float refSize, float refDistance, float min, float max);

    size_t FollowerCount() const { return followers.size(); }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Follower {
        // Kept apart: a disposed object may be gone.
        uint32_t id = 0;
        engine::Ref<ui::GObject> uiObj;
        FollowInfo info;
    };

    // Caches a new main camera and forgets the remembered zoom.
    void TakeCamera(render::Camera& camera);
    bool ZoomChanged(const render::Camera& camera);
    void ApplyScales(const render::Camera& camera);
    void PlaceFollowers(const render::Camera& camera, bool cameraChanged);
    void DropFollowerAt(size_t index);

    std::vector<AutoScaleInfo> autoScaleList;
    std::vector<Follower> followers;
    // UI object id to its index in followers (removal moves the last one into the gap).
    std::unordered_map<uint32_t, size_t> followIndex;
    engine::Ref<render::Camera> cachedCamera;
    engine::Ref<CameraController> cameraController;
    float lastOrthographicSize = 0.0f;
    float lastDistance = 0.0f;
    glm::vec3 lastCameraPosition{0.0f};
};
