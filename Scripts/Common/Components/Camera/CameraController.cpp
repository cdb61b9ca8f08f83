/*
 * Moves and zooms the scene camera around one ground point. Gestures, the wheel, tweens, following
 * and shaking end in LookAt, SetDistance or SetOrthographicSize, which apply the limits and place
 * the camera and the audio listener to match. Awake creates the gestures, OnEnable and OnDisable
 * switch them, and OnDestroy disposes of them. Tweens started here share one target, the camera's
 * transform, so KillTween stops them together before a new grab, pinch or move takes over.
 * Focusing saves the zoom on entry, and the look-at point on request, and goes back through
 * ReturnFromFocus.
 */
#include "Scripts/Common/Components/Camera/CameraController.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/SceneTween/SceneTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/PinchGesture.h"
#include "Platform/UI/Stage.h"
#include "Platform/UI/UITexts.h"
#include "Scripts/Common/Components/Camera/CameraSwipeGesture.h"
#include "Scripts/Common/Components/Camera/CameraTexts.h"
#include "Scripts/Common/Components/Camera/RaycastGround.h"
#include "Scripts/Common/Components/Render/ShadowDistanceModifier.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

float Now() {
    return engine::Time::GetUnscaledTime();
}

float ScreenWidth() {
    return static_cast<float>(engine::ScreenInfo::Current().width);
}

float ScreenHeight() {
    return static_cast<float>(engine::ScreenInfo::Current().height);
}

// (value − min) / (max − min); 0 when the limits are one value.
float Normalise(float value, glm::vec2 limits) {
    const float span = limits.y - limits.x;
    return span == 0.0f ? 0.0f : (value - limits.x) / span;
}

// Takes the limits in either order, since std::clamp is undefined when the low bound exceeds the
// high one: (60, 20) acts as (20, 60).
float Clamp(float value, glm::vec2 limits) {
    return std::clamp(value, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}

// Wraps a member function as an event listener. It holds a Ref and looks it up on each event, so a
// listener that fires after the controller is gone does nothing.
template <class F> ui::EventDispatcher::Listener Bound(engine::Ref<CameraController> self, F handler) {
    return [self, handler](ui::EventContext& context) {
        if (CameraController* controller = self.Get())
            (controller->*handler)(context);
    };
}

} // namespace

void CameraController::Awake() {
    camera = GetComponent<render::Camera>();
    // LookAt and RecordInputPoint dereference this pointer unchecked, so it has to be set before
    // them.
    cameraTransform = &GetTransform();
    if (camera)
        camera->SetOrthographicSize(OrthographicSize);
    LookAt(InitialTargetPos);
    ui::GRoot& root = ui::Stage::Instance().GetRoot();
    const engine::Ref<CameraController> self(this);
    if (auto* swipe = ui::Gesture::Create<CameraSwipeGesture>(root)) {
        swipeGesture = swipe;
        swipe->AddEventListener(std::string(ui::texts::EventSwipeBegin),
                                Bound(self, &CameraController::OnSwipeBegin));
        swipe->AddEventListener(std::string(ui::texts::EventSwipeMove),
                                Bound(self, &CameraController::OnSwipeMove));
        swipe->AddEventListener(std::string(ui::texts::EventSwipeEnd),
                                Bound(self, &CameraController::OnSwipeEnd));
    }
    if (auto* pinch = ui::Gesture::Create<ui::PinchGesture>(root)) {
        pinchGesture = pinch;
        pinch->AddEventListener(std::string(ui::texts::EventPinchBegin),
                                Bound(self, &CameraController::OnPinchBegin));
        pinch->AddEventListener(std::string(ui::texts::EventPinchAction),
                                Bound(self, &CameraController::OnPinch));
    }
    if (auto* listener = engine::World::FindObjectOfType<audio::AudioListener>())
        audioListener = &listener->GetTransform();
    shadowModifier = GetComponent<ShadowDistanceModifier>();
    shakeAnimator = GetComponent<animation::Animator>();
    RecordInputPoint();
}

void CameraController::OnEnable() {
    if (swipeGesture)
        swipeGesture->SetEnabled(true);
    if (pinchGesture)
        pinchGesture->SetEnabled(true);
    wheelListener = ui::Stage::Instance().AddEventListener(
        std::string(ui::texts::EventMouseWheel),
        Bound(engine::Ref<CameraController>(this), &CameraController::OnMouseWheelAction));
    UpdateAudioListener(false);
    UpdateShadowDistance();
}

void CameraController::OnDisable() {
    if (swipeGesture)
        swipeGesture->SetEnabled(false);
    if (pinchGesture)
        pinchGesture->SetEnabled(false);
    RemoveWheelListener();
    UpdateAudioListener(true);
}

// Zero means not registered, so a second call, such as OnDestroy after OnDisable, has nothing to
// remove.
void CameraController::RemoveWheelListener() {
    if (wheelListener)
        ui::Stage::Instance().RemoveEventListener(std::string(ui::texts::EventMouseWheel), wheelListener);
    wheelListener = 0;
}

void CameraController::LateUpdate() {
    if (followTarget) {
        const glm::vec3 position = followTarget->GetPosition();
        LookAt(position);
        if (onSwipeMove)
            onSwipeMove(position);
    } else if (ShakeOn) {
        // Starts from the fixed anchor because LookAt stores the point with ShakeOffest added:
        // with an offset of 0.5, starting from targetPos would drift 0.5 further each frame.
        LookAt(shakeAnchor);
    }
}

void CameraController::OnDestroy() {
    KillTween();
    // The gestures live on the UI root, which outlives this camera.
    if (swipeGesture)
        swipeGesture->Dispose();
    if (pinchGesture)
        pinchGesture->Dispose();
    RemoveWheelListener();
    onSwipeBegin = nullptr;
    onSwipeMove = nullptr;
    onSwipeEnd = nullptr;
    onOrthographicSize = nullptr;
}

// False without a camera too, so the orthographic branches can use camera unchecked and the others
// fall back to Distance.
bool CameraController::IsOrthographic() const {
    return camera && camera->IsOrthographic();
}

glm::vec2 CameraController::ZoomLimits() const {
    return IsOrthographic() ? LimitOrthographicSize : LimitDistance;
}

float CameraController::CurrentZoom() const {
    return IsOrthographic() ? camera->GetOrthographicSize() : Distance;
}

void CameraController::LookAt(glm::vec3 target) {
    if (ShakeOn)
        target += ShakeOffest;
    // A NaN passes the clamp, and every later move starts from the point it left.
    if (std::isnan(target.x) || std::isnan(target.y) || std::isnan(target.z))
        return;
    // LimitArea's y axis is world z: the default area keeps x and z within -20 to 20, and the
    // height is not limited.
    target.x = std::clamp(target.x, LimitArea.GetXMin(), LimitArea.GetXMax());
    target.z = std::clamp(target.z, LimitArea.GetYMin(), LimitArea.GetYMax());
    targetPos = target;
    // Steps back from the ground point against the view direction, which keeps that point in the
    // middle of the view.
    cameraTransform->SetPosition(targetPos - cameraTransform->GetForward() * Distance);
    UpdateAudioListener(false);
}

void CameraController::UpdateAudioListener(bool reset) {
    if (!audioListener)
        return;
    if (reset) {
        audioListener->SetLocalPosition(glm::vec3(0.0f));
        return;
    }
    // At Distance 50 with limits 20 to 80, t is 0.5 and the default range 1 to 20 puts the
    // listener 10.5 from the look-at point.
    const float t = engine::math::Clamp01(Normalise(CurrentZoom(), ZoomLimits()));
    const float d = AudioDistanceRange.x + t * (AudioDistanceRange.y - AudioDistanceRange.x);
    audioListener->SetPosition(targetPos - cameraTransform->GetForward() * d);
}

void CameraController::UpdateShadowDistance() {
    if (!shadowModifier)
        return;
    const float t = engine::math::Clamp01(Normalise(Distance, LimitDistance));
    shadowModifier->ShadowDistance =
        ShadowDistanceRange.x + t * (ShadowDistanceRange.y - ShadowDistanceRange.x);
}

void CameraController::SetDistance(float value) {
    // A NaN from the scripts would pass the clamp and stick to every later zoom.
    if (std::isnan(value))
        return;
    Distance = Clamp(value, LimitDistance);
    LookAt(targetPos);
    UpdateShadowDistance();
}

void CameraController::SetOrthographicSize(float value) {
    if (std::isnan(value))
        return;
    OrthographicSize = Clamp(value, LimitOrthographicSize);
    if (camera)
        camera->SetOrthographicSize(OrthographicSize);
    UpdateAudioListener(false);
    if (onOrthographicSize)
        onOrthographicSize(OrthographicSize);
}

void CameraController::SetZoom(float value) {
    if (IsOrthographic())
        SetOrthographicSize(value);
    else
        SetDistance(value);
}

void CameraController::RecordInputPoint() {
    InputPos = cameraTransform->GetPosition() + cameraTransform->GetForward() * Distance;
}

glm::vec3 CameraController::ScreenPosToWorldPos(glm::vec2 screenPos) const {
    return camera ? ScreenToWorldPoint(screenPos, *camera) : glm::vec3(0.0f);
}

glm::vec3 CameraController::ScreenToWorldPoint(glm::vec2 screenPos, const render::Camera& targetCamera) {
    return ScreenPointToGround(targetCamera, screenPos);
}

glm::vec3 CameraController::GroundUnderTouch(glm::vec2 stagePoint) const {
    // Stage y runs opposite to screen y: on a screen 1080 high, a touch at y 0 becomes 1079.
    return ScreenPosToWorldPos({stagePoint.x, ScreenHeight() - 1.0f - stagePoint.y});
}

// A touch on the UI still moves the camera if canUISwipe is set and the touched object carries the
// marker as its data.
bool CameraController::TouchCountsForCamera() const {
    const ui::Stage& stage = ui::Stage::Instance();
    if (!stage.IsTouchOnUI())
        return true;
    const ui::GObject* touched = stage.GetTouchTarget();
    return canUISwipe && touched && touched->GetData() == camera_texts::kSwipeThroughMarker;
}

tween::TweenTarget CameraController::Target() const {
    return tween::TweenTarget::FromObject(*cameraTransform);
}

void CameraController::KillTween() {
    tween::TweenManager::Instance().Kill(Target());
    // A return from focus counts as over once its tween is killed, so a later FocusOn saves the
    // zoom it finds.
    isFocusTweening = false;
}

bool CameraController::IsOccupied() const {
    return scene_tween::SceneTweens().IsTweening(Target()) || static_cast<bool>(followTarget);
}

void CameraController::SetFollowTarget(engine::Transform* target) {
    followTarget = target;
}

void CameraController::Shake() {
    if (!shakeAnimator)
        return;
    // LateUpdate holds the view around this point while ShakeOn is set; nothing in this class sets
    // that flag.
    shakeAnchor = targetPos;
    shakeAnimator->Play(camera_texts::kShakeState);
}

void CameraController::DecaySwipeVelocity(float now) {
    // k is the time since the last move in sixtieths of a second, less one. Up to 1 nothing
    // decays; beyond that the speed is halved k times over: 0.1 s gives k = 5 and 1/32 of the
    // speed, so a finger that rests before release hardly glides.
    const float k = (now - lastSwipeTime) * 60.0f - 1.0f;
    if (k > 1.0f)
        swipeVelocity *= std::exp2(-k);
}

void CameraController::OnSwipeBegin(ui::EventContext& context) {
    if (!TouchCountsForCamera() || !context.inputEvent)
        return;
    // Stops a glide or scripted move, which would otherwise keep pulling the ground away from the
    // finger.
    KillTween();
    grabPoint = GroundUnderTouch(context.inputEvent->position);
    isSwiping = true;
    swipeVelocity = glm::vec3(0.0f);
    lastSwipeTime = Now();
    if (onSwipeBegin)
        onSwipeBegin();
    RecordInputPoint();
}

void CameraController::OnSwipeMove(ui::EventContext& context) {
    if (!isSwiping || !context.inputEvent)
        return;
    // Moving the finger takes the camera back from a followed target; just pressing does not.
    followTarget = nullptr;
    if (IsEditRotation) {
        const auto* swipe = swipeGesture.Get();
        const glm::vec2 delta = swipe ? swipe->GetDelta() : glm::vec2(0.0f);
        glm::vec3 euler = cameraTransform->GetLocalEulerAngles();
        // Pitch is read in (−180, 180] so a camera looking up clamps to the low end, not the high.
        const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
        // A drag over the full screen height turns by PitchSpeed degrees. The range 1 to 89 keeps
        // the view short of level and of straight down.
        euler.x = std::clamp(pitch + PitchSpeed * (delta.y / ScreenHeight()), 1.0f, 89.0f);
        euler.y += YawSpeed * (delta.x / ScreenWidth());
        cameraTransform->SetLocalEulerAngles(euler);
        // Turning changes the forward direction, so the camera is placed again and orbits the same
        // point.
        LookAt(targetPos);
        return;
    }
    // Grabbed at x 10 and now over x 7, the shift is 3: moving the camera by 3 brings x 10 back
    // under the finger. grabPoint itself stays as it was at the start.
    const glm::vec3 shift = grabPoint - GroundUnderTouch(context.inputEvent->position);
    // The velocity moves towards each sample by a share of 10 * dt: 0.2 at 0.02 s, and all the way
    // from 0.1 s on, which smooths out jitter between short frames.
    const float dt = engine::Time::GetUnscaledDeltaTime();
    const float now = Now();
    DecaySwipeVelocity(now);
    // A sample without time carries no speed.
    if (dt > 0.0f)
        swipeVelocity += (shift / dt - swipeVelocity) * engine::math::Clamp01(10.0f * dt);
    lastSwipeTime = now;
    const glm::vec3 moved = targetPos + shift;
    LookAt(moved);
    if (onSwipeMove)
        onSwipeMove(moved);
    RecordInputPoint();
}

void CameraController::OnSwipeEnd(ui::EventContext&) {
    if (!isSwiping)
        return;
    isSwiping = false;
    if (onSwipeEnd)
        onSwipeEnd();
    DecaySwipeVelocity(Now());
    const engine::Ref<CameraController> self(this);
    // Tweens the velocity rather than the position, and each update adds velocity times frame
    // time. Eased out over 0.5 s, a speed of 10 covers about 10 * 0.5 / 3 = 1.7 units. onSwipeMove
    // keeps firing during the glide, after onSwipeEnd.
    tween::TweenManager::Instance()
        .To(swipeVelocity, glm::vec3(0.0f), SwipeTweenDuration)
        ->SetEase(tween::Ease::QuadOut)
        .SetTarget(Target())
        .OnUpdate([self](tween::Tween& glide) {
            CameraController* controller = self.Get();
            if (!controller)
                return;
            const glm::vec3 moved =
                controller->targetPos + glide.Vector3() * engine::Time::GetUnscaledDeltaTime();
            controller->LookAt(moved);
            if (controller->onSwipeMove)
                controller->onSwipeMove(moved);
        });
    RecordInputPoint();
}

// A pinch that starts on the UI clears the flag, so OnPinch ignores its updates instead of zooming
// from an old start value.
void CameraController::OnPinchBegin(ui::EventContext& context) {
    if (TouchCountsForCamera())
        ProcessPinchBegin(context);
    else
        isPinching = false;
}

void CameraController::ProcessPinchBegin(ui::EventContext&) {
    KillTween();
    isPinching = true;
    pinchStartZoom = IsOrthographic() ? OrthographicSize : Distance;
}

void CameraController::OnPinch(ui::EventContext& context) {
    if (!isPinching)
        return;
    const auto* pinch = dynamic_cast<const ui::PinchGesture*>(context.sender);
    if (!pinch)
        return;
    // Works from the zoom at the start, so updates do not compound: from 80 at PinchSpeed 1, scale
    // 2 gives 40. The floor of 0.01 keeps the divisor positive when a high PinchSpeed meets a
    // small scale.
    SetZoom(pinchStartZoom / std::max((pinch->GetScale() - 1.0f) * PinchSpeed + 1.0f, 0.01f));
}

void CameraController::OnMouseWheelAction(ui::EventContext& context) {
    if (!context.inputEvent || !TouchCountsForCamera())
        return;
    KillTween();
    const float zoom = CurrentZoom();
    const float n = Normalise(zoom, ZoomLimits());
    const float ratio = ui::Stage::Instance().GetDevicePixelRatio();
    const float wheel = ratio > 0.0f ? context.inputEvent->mouseWheelDelta / ratio : 0.0f;
    SetZoom(zoom + wheel * ZoomSpeedCurve.Evaluate(n) * MouseWheelSpeed);
}

// Does not kill running tweens, so it can run beside a move; callers that must replace one call
// KillTween first.
void CameraController::StartZoomTween(float size, float duration, tween::Ease ease,
                                      const Callback& onComplete) {
    const engine::Ref<CameraController> self(this);
    auto zoom = tween::TweenManager::Instance().To(CurrentZoom(), size, duration);
    zoom->SetEase(ease).SetTarget(Target()).OnUpdate([self](tween::Tween& step) {
        if (CameraController* controller = self.Get())
            controller->SetZoom(step.Value());
    });
    if (onComplete)
        zoom->OnComplete([onComplete](tween::Tween&) { onComplete(); });
}

void CameraController::Zoom(float orthographicSize, float duration, tween::Ease easeType,
                            Callback onComplete) {
    StartZoomTween(orthographicSize, duration, easeType, onComplete);
}

void CameraController::LookAtAndZoom(glm::vec3 target, float orthographicSize, float duration,
                                     tween::Ease easeType, Callback onComplete) {
    KillTween();
    const glm::vec3 away = target - NoTarget;
    const bool move = glm::dot(away, away) >= 1e-10f;
    if (move) {
        const engine::Ref<CameraController> self(this);
        auto position = tween::TweenManager::Instance().To(targetPos, target, duration);
        position->SetEase(easeType).SetTarget(Target()).OnUpdate([self](tween::Tween& step) {
            CameraController* controller = self.Get();
            if (!controller)
                return;
            controller->LookAt(step.Vector3());
            if (controller->onLookAtSwipeMove)
                controller->onLookAtSwipeMove(step.Vector3());
        });
        if (onComplete)
            position->OnComplete([onComplete](tween::Tween&) { onComplete(); });
    }
    // onComplete goes to one tween only, the move if there is one, so it does not run twice. With
    // NoTarget and size 0 nothing starts and it is not called.
    if (orthographicSize != 0.0f)
        StartZoomTween(orthographicSize, duration, easeType, move ? Callback() : onComplete);
}

void CameraController::LockAndZoom(engine::Transform* target, float orthographicSize, float duration,
                                   tween::Ease easeType, Callback onComplete) {
    KillTween();
    if (target) {
        const engine::Ref<CameraController> self(this);
        const engine::Ref<engine::Transform> followed(target);
        const glm::vec3 start = targetPos;
        auto position = tween::TweenManager::Instance().To(start, target->GetPosition(), duration);
        position->SetEase(easeType).SetTarget(Target()).OnUpdate([self, followed, start](tween::Tween& step) {
            CameraController* controller = self.Get();
            if (!controller || !followed)
                return;
            // Aims afresh at where the target is now: from 0, progress 0.5 with the target at 12
            // gives 6, and the end meets it wherever it has moved. If the target vanishes, these
            // updates stop moving the camera.
            const float t = engine::math::Clamp01(step.EasedProgress());
            controller->LookAt(start + t * (followed->GetPosition() - start));
        });
        if (onComplete)
            position->OnComplete([onComplete](tween::Tween&) { onComplete(); });
    }
    if (orthographicSize != 0.0f)
        StartZoomTween(orthographicSize, duration, easeType, target ? Callback() : onComplete);
}

glm::vec3 CameraController::GroundAtScreenOffset(float screenOffsetY) const {
    return ScreenPosToWorldPos({ScreenWidth() * 0.5f, ScreenHeight() * screenOffsetY});
}

void CameraController::FocusOn(glm::vec3 target, float screenOffsetY, float orthographicSize, float duration,
                               bool recordTargetPos) {
    restoreTargetOnCancel = recordTargetPos;
    // A focus that follows another keeps the first saved view, so cancelling goes back to where
    // the chain began.
    if (!isFocused) {
        isFocused = true;
        if (recordTargetPos)
            savedTargetPos = targetPos;
        // During a return the current zoom is only part-way: with 30 saved and 25 reached, 30 is
        // kept.
        if (!isFocusTweening)
            savedZoom = CurrentZoom();
    }
    // The screen point is measured at the zoom the focus ends at; size 0 keeps the current zoom.
    const float size = orthographicSize != 0.0f ? orthographicSize : CurrentZoom();
    glm::vec3 s;
    if (IsOrthographic()) {
        const float kept = camera->GetOrthographicSize();
        // Set on the camera directly, so this trial zoom does not reach onOrthographicSize; the
        // old size is put back right after measuring.
        camera->SetOrthographicSize(Clamp(size, LimitOrthographicSize));
        s = GroundAtScreenOffset(screenOffsetY);
        camera->SetOrthographicSize(kept);
    } else {
        const float kept = Distance;
        SetDistance(size);
        s = GroundAtScreenOffset(screenOffsetY);
        SetDistance(kept);
    }
    const glm::vec3 q = RaycastGround(engine::Ray(target, glm::normalize(cameraTransform->GetForward())));
    // q is the target projected onto the ground along the view, s the ground seen at the wanted
    // screen point. Shifting by their difference brings q to that point: q at x 8 and s at x 3
    // move the camera by 5.
    LookAtAndZoom(targetPos + q - s, orthographicSize, duration, tween::Ease::QuadIn, nullptr);
}

void CameraController::CancelFocusOn(float duration) {
    if (!isFocused)
        return;
    ReturnFromFocus(restoreTargetOnCancel ? savedTargetPos : NoTarget, duration);
}

// Ends the focus like CancelFocusOn, but heads for a point worked out from target instead of the
// saved one.
void CameraController::UpgradeCancelFocusOn(glm::vec3 target, float screenOffsetY, float duration) {
    if (!isFocused)
        return;
    const glm::vec3 s = GroundAtScreenOffset(screenOffsetY);
    const glm::vec3 q = RaycastGround(engine::Ray(target, glm::normalize(cameraTransform->GetForward())));
    ReturnFromFocus(targetPos + q - s, duration);
}

void CameraController::ReturnFromFocus(glm::vec3 target, float duration) {
    isFocused = false;
    const engine::Ref<CameraController> self(this);
    LookAtAndZoom(target, savedZoom, duration, tween::Ease::QuadOut, [self] {
        if (CameraController* controller = self.Get())
            controller->isFocusTweening = false;
    });
    // Set after the tween starts: starting it kills the previous one, which clears the flag.
    isFocusTweening = true;
}
