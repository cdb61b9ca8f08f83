#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/PipelineCameraData.h"

// Keeps the UI camera rendering on top of whichever camera is the main one, as an overlay in its
// stack, or alone as a base camera when there is no main camera.
class UICamera : public engine::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<render::Camera> uiCamera;
    engine::Ref<render::Camera> hostCamera;
    engine::Ref<render::PipelineCameraData> cameraData;
};
