/*
 * Runs the script delegate first in each late update, then works out whether the main camera's
 * zoom or position changed, and from that decides what to rescale and re-place. Followers sit in a
 * dense vector with a map from id to index beside it, and the two must change together. Scales are
 * touched only on a zoom change, while a follower is also placed again when the camera or its own
 * transform has moved.
 */
#include "Scripts/Common/Components/UI/SceneUIUpdater.h"

#include "Platform/Render/Camera.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "Scripts/Common/Components/UI/EfficientUtility.h"
#include "Scripts/Common/Components/UI/SceneUITexts.h"
#include "Scripts/Common/Logger/Logger.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Squared distances below this count as no movement.
constexpr float kStill = 1e-10f;

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

void SceneUIUpdater::AddFollowUI(ui::GObject* uiObj, engine::Transform* followTrans) {
    if (!uiObj) {
        return;
    }
    Follower follower{uiObj->GetId(), engine::Ref<ui::GObject>(uiObj),
                      FollowInfo{engine::Ref<engine::Transform>(followTrans)}};
    // The index offered is the slot that push_back is about to fill. For a known id the map stays
    // as it is and the entry is overwritten in place, which also resets its hidden flag and old
    // position.
    auto [at, added] = followIndex.try_emplace(uiObj->GetId(), followers.size());
    if (added) {
        followers.push_back(std::move(follower));
    } else {
        followers[at->second] = std::move(follower);
    }
}

void SceneUIUpdater::RemoveFollowUI(const ui::GObject* uiObj) {
    if (!uiObj) {
        return;
    }
    auto at = followIndex.find(uiObj->GetId());
    if (at != followIndex.end()) {
        DropFollowerAt(at->second);
    }
}

void SceneUIUpdater::SetFollowUIHidden(const ui::GObject* uiObj, bool hidden) {
    if (!uiObj) {
        return;
    }
    auto at = followIndex.find(uiObj->GetId());
    if (at != followIndex.end()) {
        followers[at->second].info.hidden = hidden;
    }
}

void SceneUIUpdater::AddAutoScaleUI(engine::Transform* trans, float refSize, float refDistance, float min,
                                    float max) {
    // Nothing is scaled here; the entry takes effect when ApplyScales next runs, on a change of
    // zoom.
    autoScaleList.push_back(
        AutoScaleInfo{engine::Ref<engine::Transform>(trans), refSize, refDistance, min, max});
}

// The id is erased while the entry still holds it. With three followers, dropping index 0 moves
// the one at 2 into slot 0 and repoints its map entry. Dropping the last skips the move, which
// would otherwise put the erased id back into the map.
void SceneUIUpdater::DropFollowerAt(size_t index) {
    followIndex.erase(followers[index].id);
    if (index + 1 != followers.size()) {
        followers[index] = std::move(followers.back());
        followIndex[followers[index].id] = index;
    }
    followers.pop_back();
}

// Zeroing both zoom values makes the new camera's first non-zero zoom count as a change. The
// controller is looked up only here and may be null.
void SceneUIUpdater::TakeCamera(render::Camera& camera) {
    cachedCamera = &camera;
    cameraController = camera.GetComponent<CameraController>();
    lastOrthographicSize = 0.0f;
    lastDistance = 0.0f;
}

// An orthographic camera is judged by its size, any other by its controller's Distance, and
// without a controller no zoom is reported. The new value is stored here and ApplyScales divides
// by it, so this has to run first.
bool SceneUIUpdater::ZoomChanged(const render::Camera& camera) {
    if (camera.IsOrthographic()) {
        const float size = camera.GetOrthographicSize();
        if (size == lastOrthographicSize) {
            return false;
        }
        lastOrthographicSize = size;
        return true;
    }
    CameraController* controller = cameraController.Get();
    if (!controller || controller->Distance == lastDistance) {
        return false;
    }
    lastDistance = controller->Distance;
    return true;
}

void SceneUIUpdater::ApplyScales(const render::Camera& camera) {
    const bool orthographic = camera.IsOrthographic();
    for (const AutoScaleInfo& entry : autoScaleList) {
        engine::Transform* transform = entry.transform.Get();
        if (!transform) {
            continue;
        }
        // A refSize of 5 at an orthographic size of 10 gives 0.5 before clamping. A zoom of 0
        // under a positive reference gives infinity, which ends at a finite max.
        float s = orthographic ? entry.refSize / lastOrthographicSize : entry.refDistance / lastDistance;
        // A NaN zoom (or 0 / 0) gives no scale: the last one stays.
        if (std::isnan(s)) {
            continue;
        }
        if (s < entry.min) {
            s = entry.min;
        } else if (s > entry.max) {
            s = entry.max;
        }
        transform->SetLocalScale({s, s, s});
    }
}

void SceneUIUpdater::PlaceFollowers(const render::Camera& camera, bool cameraChanged) {
    for (size_t i = 0; i < followers.size();) {
        Follower& follower = followers[i];
        ui::GObject* uiObj = follower.uiObj.Get();
        // A disposed or parentless object can never be placed again.
        if (!uiObj || !uiObj->GetParent()) {
            // The index is not advanced, because the follower moved into this slot still needs its
            // turn in this pass.
            DropFollowerAt(i);
            continue;
        }
        ++i;
        engine::Transform* transform = follower.info.transform.Get();
        if (follower.info.hidden || !transform) {
            continue;
        }
        const glm::vec3 position = transform->GetPosition();
        // The limit is a squared distance, so moves under 0.00001 units are skipped. The old
        // position is refreshed only on placement, so slow drift adds up until it passes the
        // limit.
        if (!cameraChanged && SquaredDistance(position, follower.info.oldPosition) < kStill) {
            continue;
        }
        follower.info.oldPosition = position;
        EfficientUtility::UpdateUIPosition(camera, uiObj, position);
    }
}

void SceneUIUpdater::LateUpdate() {
    // The updater outlives a restart; a function of the closed environment would fail in every pass.
    OnLateUpdate.DropDead();
    if (OnLateUpdate) {
        // Scripts run before the loops over followers and scales, so adding or removing entries
        // here cannot disturb an iteration. An error is logged and the pass goes on.
        if (auto error = OnLateUpdate.Invoke()) {
            Logger::LogError(scene_ui_texts::kOnLateUpdateFailed, error->Message(), error->Traceback());
        }
    }
    render::Camera* camera = render::Camera::GetMain();
    if (!camera) {
        return;
    }
    if (camera != cachedCamera.Get()) {
        TakeCamera(*camera);
    }
    const bool zoomed = ZoomChanged(*camera);
    const glm::vec3 cameraPosition = camera->GetTransform().GetPosition();
    const bool moved = SquaredDistance(cameraPosition, lastCameraPosition) >= kStill;
    if (moved) {
        lastCameraPosition = cameraPosition;
    }
    if (zoomed) {
        ApplyScales(*camera);
    }
    PlaceFollowers(*camera, zoomed || moved);
}

void SceneUIUpdater::OnDestroy() {
    OnLateUpdate = lua::Delegate<>();
}
