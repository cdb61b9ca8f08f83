/*
 * Registers the scene camera and the map swipe gesture as script classes. Plain fields and methods
 * are bound straight to CameraController, while calls that take an ease or a completion function
 * go through small lambdas that turn the script's number and optional function into the camera's
 * own types. Callback members become properties built by CallbackProperty, so a script reads back
 * the very function it set. The two bind functions share no state and need only the environment.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/GObject.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "Scripts/Common/Components/Camera/CameraLua.h"
#include "Scripts/Common/Components/Camera/CameraLuaCallbacks.h"
#include "Scripts/Common/Components/Camera/CameraTexts.h"
#include "Scripts/Common/Components/Camera/MapSwipeGesture.h"

#include <algorithm>
#include <optional>

namespace {

using C = CameraController;

// The toolkit's ease types by number, in their declared order; others are linear.
tween::Ease EaseOf(int easeType) {
    // QuartInOut has to stay the last declared ease, because the range check ends there. Both 0
    // and last are cast as they are, while -1 and last + 1 come out as Linear.
    const int last = static_cast<int>(tween::Ease::QuartInOut);
    return easeType >= 0 && easeType <= last ? static_cast<tween::Ease>(easeType) : tween::Ease::Linear;
}

// Without a function the result is an empty C::Callback, not a LuaCall around nothing, so it tests
// as false. With one, the LuaCall holds its own copy and checks that the function is alive at the
// moment it is called.
C::Callback Completion(const std::optional<lua::Function>& onComplete) {
    return onComplete ? C::Callback(LuaCall{*onComplete}) : C::Callback();
}

} // namespace

void BindCameraController(lua::Environment& environment) {
    // The holder type has to take the arguments its member is called with: a point for a move, a
    // float for a size. The getter looks for that same type, so a callback that C++ code set as
    // some other callable reads back as nil.
    auto [getBegin, setBegin] = CallbackProperty<C, LuaCall>(&C::onSwipeBegin);
    auto [getMove, setMove] = CallbackProperty<C, LuaPointCall>(&C::onSwipeMove);
    auto [getEnd, setEnd] = CallbackProperty<C, LuaCall>(&C::onSwipeEnd);
    auto [getSize, setSize] = CallbackProperty<C, LuaSizeCall>(&C::onOrthographicSize);
    auto [getLook, setLook] = CallbackProperty<C, LuaPointCall>(&C::onLookAtSwipeMove);
    // The strings are the names scripts use, so a renamed member must keep its string here.
    // TargetPos is given a getter and no setter.
    lua::Class<C, engine::Component>(environment.State(), camera_texts::kCameraController)
        .Field("Distance", &C::Distance)
        .Field("OrthographicSize", &C::OrthographicSize)
        .Field("PinchSpeed", &C::PinchSpeed)
        .Field("MouseWheelSpeed", &C::MouseWheelSpeed)
        .Field("SwipeTweenDuration", &C::SwipeTweenDuration)
        .Field("InitialTargetPos", &C::InitialTargetPos)
        .Field("InputPos", &C::InputPos)
        .Field(camera_texts::kShakeOffsetField, &C::ShakeOffest)
        .Field("ShakeOn", &C::ShakeOn)
        .Property("LimitArea", &C::GetLimitArea, &C::SetLimitArea)
        .Field("LimitDistance", &C::LimitDistance)
        .Field("LimitOrthographicSize", &C::LimitOrthographicSize)
        .Field("AudioDistanceRange", &C::AudioDistanceRange)
        .Field("ShadowDistanceRange", &C::ShadowDistanceRange)
        .Field("IsEditRotation", &C::IsEditRotation)
        .Field("YawSpeed", &C::YawSpeed)
        .Field("PitchSpeed", &C::PitchSpeed)
        .Property("TargetPos", &C::TargetPos)
        .Property("onSwipeBegin", getBegin, setBegin)
        .Property("onSwipeMove", getMove, setMove)
        .Property("onSwipeEnd", getEnd, setEnd)
        .Property("onOrthographicSize", getSize, setSize)
        .Property("onLookAtSwipeMove", getLook, setLook)
        .Method("LookAt", &C::LookAt)
        .Method("ScreenPosToWorldPos", &C::ScreenPosToWorldPos)
        .Static("ScreenToWorldPoint",
                [](glm::vec2 screenPos, const render::Camera* targetCamera) {
                    // A pointer is taken because the C++ function wants a reference, which cannot
                    // be null. Without a camera the script gets (0, 0, 0), which it cannot tell
                    // from a real point at the origin.
                    return targetCamera ? C::ScreenToWorldPoint(screenPos, *targetCamera) : glm::vec3(0.0f);
                })
        .Method("Zoom",
                [](C& camera, float size, float duration, int easeType,
                   const std::optional<lua::Function>& onComplete) {
                    camera.Zoom(size, duration, EaseOf(easeType), Completion(onComplete));
                })
        .Method("LookAtAndZoom",
                [](C& camera, glm::vec3 target, float size, float duration, int easeType,
                   const std::optional<lua::Function>& onComplete) {
                    camera.LookAtAndZoom(target, size, duration, EaseOf(easeType), Completion(onComplete));
                })
        .Method("LockAndZoom",
                [](C& camera, engine::Transform* target, float size, float duration, int easeType,
                   const std::optional<lua::Function>& onComplete) {
                    camera.LockAndZoom(target, size, duration, EaseOf(easeType), Completion(onComplete));
                })
        .Method("FocusOn", &C::FocusOn)
        .Method("CancelFocusOn", &C::CancelFocusOn)
        .Method("UpgradeCancelFocusOn", &C::UpgradeCancelFocusOn)
        .Method("KillTween", &C::KillTween)
        .Method("IsOccupied", &C::IsOccupied)
        .Method("SetFollowTarget", &C::SetFollowTarget)
        .Method("Shake", &C::Shake)
        .Method("SetCanUISwipe", &C::SetCanUISwipe)
        .Method("IsCanUISwipe", &C::IsCanUISwipe);
}

void BindMapSwipeGesture(lua::Environment& environment) {
    lua::Class<MapSwipeGesture, ui::SwipeGesture>(environment.State(), camera_texts::kMapSwipeGesture)
        .Static("New", [](ui::GObject* host) -> MapSwipeGesture* {
            // Create needs a host by reference, so a null host is answered with null before it is
            // dereferenced.
            return host ? ui::Gesture::Create<MapSwipeGesture>(*host) : nullptr;
        });
}
