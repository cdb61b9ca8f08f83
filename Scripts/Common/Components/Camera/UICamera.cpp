/*
 * Attaches the UI camera to the main camera's stack and looks for a new host once the old one is
 * inactive or gone.
 */
#include "Scripts/Common/Components/Camera/UICamera.h"

#include "Platform/Engine/SceneObject.h"

namespace {

render::PipelineCameraData& DataOf(render::Camera& camera) {
    render::PipelineCameraData* data = render::PipelineCameraData::Of(camera);
    return data ? *data : *camera.GetSceneObject().AddComponent<render::PipelineCameraData>();
}

} // namespace

void UICamera::Start() {
    GetSceneObject().SetPersistent(true);
    uiCamera = GetComponent<render::Camera>();
    if (!uiCamera)
        return;
    uiCamera->SetEnabled(true);
    cameraData = &DataOf(*uiCamera);
}

void UICamera::LateUpdate() {
    if (!uiCamera || !cameraData)
        return;
    if (render::Camera* host = hostCamera.Get()) {
        // An active host ends the work here, which also keeps the camera from being appended to
        // the stack again each frame.
        if (host->IsActiveAndEnabled())
            return;
        // Taken off the old stack first, so the camera is not left in two stacks.
        DataOf(*host).RemoveFromStack(uiCamera.Get());
        hostCamera = nullptr;
    }
    render::Camera* main = render::Camera::GetMain();
    // The main camera may be the UI camera itself, which then renders as a base camera.
    if (main && main != uiCamera.Get()) {
        cameraData->SetRenderType(render::CameraRenderType::Overlay);
        DataOf(*main).AppendToStack(uiCamera.Get());
        hostCamera = main;
    } else {
        cameraData->SetRenderType(render::CameraRenderType::Base);
    }
}
