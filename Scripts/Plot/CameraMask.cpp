/*
 * Finds a camera and two bars once at start, then lays the bars out again after every frame's
 * updates, so changes to the aspect, the field of view or the two bar fields show without any
 * call.
 */
#include "Scripts/Plot/CameraMask.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Plot/PlotTexts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kBarCentre = 1.5f;

// std::clamp would hand NaN back, since comparisons with it are false; here NaN counts as 0, which
// puts the bar out of view.
float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void CameraMask::Start() {
    maskCamera = GetComponent<render::Camera>();
    upMask = GetTransform().Find(plot_texts::kUpMask);
    downMask = GetTransform().Find(plot_texts::kDownMask);
    Layout();
}

void CameraMask::LateUpdate() {
    Layout();
}

void CameraMask::Layout() {
    render::Camera* camera = maskCamera.Get();
    if (!camera)
        return;
    // Half the view's height where the bars lie. In perspective it is tan(fov / 2) times the
    // distance, and the bars sit at distance 1.
    const float h = camera->IsOrthographic() ? camera->GetOrthographicSize()
                                             : std::tan(camera->GetFieldOfView() * 0.5f * kDegreesToRadians);
    const float w = 2.0f * camera->GetAspect() * h;
    if (engine::Transform* up = upMask.Get()) {
        up->SetLocalScale({w, h, 1.0f});
        // A bar is h tall. At 0 its centre is 1.5h and its lower edge h, just outside the view; at
        // 0.25 the edge is at 0.75h; at 1 the bar fills the upper half. The lower bar mirrors
        // this.
        up->SetLocalPosition({0.0f, h * (kBarCentre - Clamp01(UpMaskPos)), 1.0f});
    }
    if (engine::Transform* down = downMask.Get()) {
        down->SetLocalScale({w, h, 1.0f});
        down->SetLocalPosition({0.0f, h * (Clamp01(DownMaskPos) - kBarCentre), 1.0f});
    }
}
