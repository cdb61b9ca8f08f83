#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

namespace render {
class Camera;
}

// Sizes two letterbox bars (unit quads below the camera, found by name) over the top and the
// bottom of the camera's view.
class CameraMask : public engine::Component {
public:
    // Part of the view's half-height covered by each bar, clamped to 0..1.
    float UpMaskPos = 0.25f;
    float DownMaskPos = 0.25f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Layout();

    engine::Ref<render::Camera> maskCamera;
    engine::Ref<engine::Transform> upMask;
    engine::Ref<engine::Transform> downMask;
};
