/*
 * Implements a camera as a set of settings plus a place in a list of all cameras. The constructor
 * and destructor maintain that list, and GetMain, All and GetAllCameras read it. Conversions and
 * matrices go through GetProjection, which gathers the transform, settings and pixel size into a
 * CameraProjection that does the mathematics. Render passes the camera and its target on to
 * RenderPipeline.
 */
#include "Platform/Render/Camera.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/RenderObject.h"
#include "Platform/Render/RenderPipeline.h"

#include <algorithm>

namespace render {
namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera::Camera() {
    // Asked for by each new camera, so the render phase is requested as soon as there is something
    // to render with.
    RenderPipeline::InstallRenderPhase();
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& cameras = Cameras();
    // The search finds its entry because the constructor added it and only this line removes one.
    // Erasing in place keeps the others in creation order.
    cameras.erase(std::find(cameras.begin(), cameras.end(), this));
}

// Sets the reference and the share together, so a share held for the previous texture is released.
void Camera::SetTargetTexture(RenderTexture* texture) {
    target = texture;
    targetShare = ShareOf(texture);
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    // The raw pointer must be read before the move, which leaves texture empty.
    target = texture.get();
    targetShare = std::move(texture);
}

int Camera::GetPixelWidth() const {
    // The local target hides the member on purpose of the lookup: it is null for a destroyed
    // texture, and the size then comes from the screen.
    const RenderTexture* target = GetTargetTexture();
    return target ? target->GetWidth() : engine::ScreenInfo::Current().width;
}

int Camera::GetPixelHeight() const {
    const RenderTexture* target = GetTargetTexture();
    return target ? target->GetHeight() : engine::ScreenInfo::Current().height;
}

CameraProjection Camera::GetProjection() const {
    const engine::Transform& transform = GetTransform();
    CameraProjection projection;
    projection.position = transform.GetPosition();
    projection.rotation = transform.GetRotation();
    // Pixel sizes become floats here, so that a ratio of the two is not cut to a whole number.
    projection.pixelSize = {static_cast<float>(GetPixelWidth()), static_cast<float>(GetPixelHeight())};
    projection.orthographic = orthographic;
    projection.orthographicSize = orthographicSize;
    projection.fieldOfView = fieldOfView;
    projection.nearClipPlane = nearClipPlane;
    projection.farClipPlane = farClipPlane;
    return projection;
}

engine::Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    // Only x and y count for a ray; the z of the screen point is dropped.
    return GetProjection().ScreenPointToRay(glm::vec2(screen));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return GetProjection().ScreenToWorldPoint(screen);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return GetProjection().WorldToScreenPoint(world);
}

glm::mat4 Camera::GetWorldToCameraMatrix() const {
    return GetProjection().WorldToCameraMatrix();
}

glm::mat4 Camera::GetProjectionMatrix() const {
    return GetProjection().ProjectionMatrix();
}

std::array<engine::Plane, 6> Camera::CalculateFrustumPlanes() const {
    return GetProjection().FrustumPlanes();
}

bool Camera::Render() {
    // A null target stands for the screen.
    return RenderPipeline::RenderCamera(*this, GetTargetTexture());
}

namespace {
std::string& MainTag() {
    // One tag shared by all cameras. GetMainCameraTag returns a reference to it, so a reference
    // held by a caller shows later changes.
    static std::string tag(camera_texts::MainCameraTag);
    return tag;
}
} // namespace

const std::string& Camera::GetMainCameraTag() {
    return MainTag();
}

void Camera::SetMainCameraTag(std::string tag) {
    MainTag() = std::move(tag);
}

// Walks the cameras in creation order, so of two that carry the tag the older one wins; null when
// none qualifies.
Camera* Camera::GetMain() {
    const std::string& tag = MainTag();
    for (Camera* camera : Cameras()) {
        if (camera->IsActiveAndEnabled() && camera->GetSceneObject().CompareTag(tag))
            return camera;
    }
    return nullptr;
}

// A view of the live list, disabled cameras included; creating or destroying a camera while
// walking it invalidates the span.
std::span<Camera* const> Camera::All() {
    return Cameras();
}

// Returns a list of its own, which does not change when cameras come and go, though its pointers
// are only good while their cameras exist.
std::vector<Camera*> Camera::GetAllCameras() {
    std::vector<Camera*> active;
    for (Camera* camera : Cameras()) {
        if (camera->IsActiveAndEnabled())
            active.push_back(camera);
    }
    return active;
}

} // namespace render
