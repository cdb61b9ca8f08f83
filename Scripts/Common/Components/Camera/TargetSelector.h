#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Physics/Collider.h"
#include "Platform/UI/StageListeners.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace render {
class Camera;
}

// Turns a tap on the scene (a touch that neither starts on UI nor moves 5 pixels) into a physics
// ray hit on chosen layers, and on request the ground point under it, for the scripts.
class TargetSelector : public engine::Component {
public:
    using SelectCallback = std::function<void(const physics::RaycastHit&)>;
    using PosSelectCallback = std::function<void(const physics::RaycastHit&, glm::vec3)>;
    // The camera the world map is shown with, or none; set by the world map.
    using CameraSource = std::function<render::Camera*()>;

    uint32_t TargetLayer = 0;
    SelectCallback OnSelect;
    PosSelectCallback OnPosSelect;

    static constexpr float kMoveDistance = 5.0f;
    static constexpr float kRayLength = 1000.0f;

    static void SetWorldMapCameraSource(CameraSource source);
    // The ground point under a screen point through the world map's camera; without one, through
    // this selector's own camera.
    glm::vec3 ScreenPosToWorldPos(glm::vec2 screenPos) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTouchBegin(ui::EventContext& context);
    void OnTouchMove(ui::EventContext& context);
    void OnClick(ui::EventContext& context);

    bool isTouchOnUI = false;
    bool isMove = false;
    engine::Ref<render::Camera> camera;
    glm::vec2 touchBeginPos{0.0f};
    ui::StageListeners listeners;
};
