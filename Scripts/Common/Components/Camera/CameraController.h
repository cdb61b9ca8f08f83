/*
 * Declares the controller's settings, the callbacks that scripts can hook, and the private state
 * that joins gestures, tweens and focusing. The public calls take world points and zoom values; a
 * zoom value means orthographic size or Distance according to the camera's projection, whichever
 * parameter name carries it. Limit pairs are (min, max), and a size of 0 in the combined moves
 * leaves the zoom alone.
 */
#pragma once

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenTarget.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>

namespace animation {
class Animator;
}
namespace render {
class Camera;
}
namespace ui {
class PinchGesture;
struct EventContext;
} // namespace ui
class CameraSwipeGesture;
class ShadowDistanceModifier;

// The scene camera of the city and the world map: one look-at point on the ground, the camera
// Distance behind it along its forward direction. Swipes keep the grabbed ground point under the
// finger and glide on release; pinch and wheel zoom; the scripts move, zoom, focus, follow and shake
// it with the UI toolkit's tweens.
class CameraController : public engine::Component {
public:
    using Callback = std::function<void()>;
    using PointCallback = std::function<void(glm::vec3)>;
    using SizeCallback = std::function<void(float)>;

    // From the look-at point back to the camera; also the zoom value under perspective.
    float Distance = 80.0f;
    float OrthographicSize = 30.0f;
    // At 1 the zoom follows the pinch scale exactly; at 0 pinching changes nothing.
    float PinchSpeed = 1.0f;
    float MouseWheelSpeed = 1.0f;
    // Read at the zoom's place within its limits, 0 to 1; the result scales the wheel step.
    animation::AnimationCurve ZoomSpeedCurve = animation::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float SwipeTweenDuration = 0.5f;
    glm::vec3 InitialTargetPos{0.0f};
    // The look-at point as of the last RecordInputPoint call; following and tweens do not refresh
    // it.
    glm::vec3 InputPos{0.0f};
    // Added to the point given to LookAt while ShakeOn is set.
    glm::vec3 ShakeOffest{0.0f};
    bool ShakeOn = false;
    // Bounds of the look-at point, in world x and z.
    engine::Rect LimitArea{-20.0f, -20.0f, 40.0f, 40.0f};
    glm::vec2 LimitDistance{20.0f, 80.0f};
    glm::vec2 LimitOrthographicSize{20.0f, 60.0f};
    glm::vec2 AudioDistanceRange{1.0f, 20.0f};
    glm::vec2 ShadowDistanceRange{50.0f, 250.0f};
    // Makes swipes turn the camera about the look-at point instead of moving it.
    bool IsEditRotation = false;
    // Degrees for a drag across the full screen width.
    float YawSpeed = 50.0f;
    float PitchSpeed = 50.0f;

    Callback onSwipeBegin;
    // Gets the requested point, which may lie outside LimitArea; also fires while gliding and
    // following.
    PointCallback onSwipeMove;
    Callback onSwipeEnd;
    SizeCallback onOrthographicSize;
    // Fires for the moves of LookAtAndZoom, and so for focusing, but not for LockAndZoom.
    PointCallback onLookAtSwipeMove;

    // The look-at point that means: do not move.
    static constexpr glm::vec3 NoTarget{-1000.0f, -1000.0f, -1000.0f};

    glm::vec3 TargetPos() const { return targetPos; }
    // LimitArea as (x min, y min, width, height), the form templates and scripts use.
    glm::vec4 GetLimitArea() const { return {LimitArea.x, LimitArea.y, LimitArea.width, LimitArea.height}; }
    void SetLimitArea(glm::vec4 area) { LimitArea = engine::Rect(area.x, area.y, area.z, area.w); }

    void LookAt(glm::vec3 target);
    glm::vec3 ScreenPosToWorldPos(glm::vec2 screenPos) const;
    static glm::vec3 ScreenToWorldPoint(glm::vec2 screenPos, const render::Camera& targetCamera);

    void Zoom(float orthographicSize, float duration, tween::Ease easeType, Callback onComplete);
    void LookAtAndZoom(glm::vec3 target, float orthographicSize, float duration, tween::Ease easeType,
                       Callback onComplete);
    void LockAndZoom(engine::Transform* target, float orthographicSize, float duration, tween::Ease easeType,
                     Callback onComplete);
    void FocusOn(glm::vec3 target, float screenOffsetY, float orthographicSize, float duration,
                 bool recordTargetPos);
    void CancelFocusOn(float duration);
    void UpgradeCancelFocusOn(glm::vec3 target, float screenOffsetY, float duration);
    void KillTween();
    bool IsOccupied() const;
    void SetFollowTarget(engine::Transform* target);
    void Shake();
    void SetCanUISwipe(bool isCanUISwipe) { canUISwipe = isCanUISwipe; }
    bool IsCanUISwipe() const { return canUISwipe; }

    void ProcessPinchBegin(ui::EventContext& context);
    void OnPinch(ui::EventContext& context);
    void OnMouseWheelAction(ui::EventContext& context);

    // The zoom value by the camera's projection now, and its limits.
    float CurrentZoom() const;
    bool IsFocused() const { return isFocused; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IsOrthographic() const;
    glm::vec2 ZoomLimits() const;
    void SetDistance(float value);
    void SetOrthographicSize(float value);
    void SetZoom(float value);
    void UpdateAudioListener(bool reset);
    void UpdateShadowDistance();
    void RemoveWheelListener();
    void RecordInputPoint();
    bool TouchCountsForCamera() const;
    glm::vec3 GroundUnderTouch(glm::vec2 stagePoint) const;
    glm::vec3 GroundAtScreenOffset(float screenOffsetY) const;
    // Tweens back to the point at the zoom saved on focusing.
    void ReturnFromFocus(glm::vec3 target, float duration);
    void DecaySwipeVelocity(float now);
    tween::TweenTarget Target() const;
    void StartZoomTween(float size, float duration, tween::Ease ease, const Callback& onComplete);

    void OnSwipeBegin(ui::EventContext& context);
    void OnSwipeMove(ui::EventContext& context);
    void OnSwipeEnd(ui::EventContext& context);
    void OnPinchBegin(ui::EventContext& context);

    engine::Ref<render::Camera> camera;
    engine::Transform* cameraTransform = nullptr;
    engine::Ref<CameraSwipeGesture> swipeGesture;
    engine::Ref<ui::PinchGesture> pinchGesture;
    glm::vec3 targetPos{0.0f};
    // Ground point under the finger when the swipe began.
    glm::vec3 grabPoint{0.0f};
    glm::vec3 swipeVelocity{0.0f};
    float lastSwipeTime = 0.0f;
    bool isSwiping = false;
    bool isPinching = false;
    // OnPinch divides this by the scaled pinch.
    float pinchStartZoom = 0.0f;
    glm::vec3 savedTargetPos{0.0f};
    // Zoom to return to; not overwritten by a second FocusOn or during a return.
    float savedZoom = 0.0f;
    bool isFocused = false;
    // Taken from the latest FocusOn; false makes CancelFocusOn restore the zoom alone.
    bool restoreTargetOnCancel = false;
    // True while the return from a focus runs, until it completes or KillTween stops it.
    bool isFocusTweening = false;
    engine::Ref<engine::Transform> followTarget;
    engine::Ref<engine::Transform> audioListener;
    engine::Ref<ShadowDistanceModifier> shadowModifier;
    engine::Ref<animation::Animator> shakeAnimator;
    glm::vec3 shakeAnchor{0.0f};
    bool canUISwipe = false;
    // Listener id on the stage; 0 when none is registered.
    uint64_t wheelListener = 0;
};
