/*
 * Binds text keys to the public settings of the camera controller and registers the three
 * components that sit beside it, so that object templates can use them and fill their fields.
 */
#include "Scripts/Common/Components/Camera/CameraComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "Scripts/Common/Components/Camera/CameraTexts.h"
#include "Scripts/Common/Components/Camera/FocusListener.h"
#include "Scripts/Common/Components/Camera/TargetSelector.h"
#include "Scripts/Common/Components/Camera/UICamera.h"

void RegisterCameraComponentTypes() {
    using C = CameraController;
    // These bindings write the members directly, without the limits that the controller's setters
    // apply: a Distance outside LimitDistance stays until the next zoom. LimitArea alone goes
    // through accessors, because templates hold it as four numbers and the class as a Rect.
    engine::ComponentType<C>(camera_texts::kCameraController)
        .Field(camera_texts::kFieldDistance, &C::Distance)
        .Field(camera_texts::kFieldOrthographicSize, &C::OrthographicSize)
        .Field(camera_texts::kFieldPinchSpeed, &C::PinchSpeed)
        .Field(camera_texts::kFieldMouseWheelSpeed, &C::MouseWheelSpeed)
        .Field(camera_texts::kFieldSwipeTweenDuration, &C::SwipeTweenDuration)
        .Field(camera_texts::kFieldInitialTargetPos, &C::InitialTargetPos)
        .Field(camera_texts::kFieldLimitArea, &C::GetLimitArea, &C::SetLimitArea)
        .Field(camera_texts::kFieldLimitDistance, &C::LimitDistance)
        .Field(camera_texts::kFieldLimitOrthographicSize, &C::LimitOrthographicSize)
        .Field(camera_texts::kFieldAudioDistanceRange, &C::AudioDistanceRange)
        .Field(camera_texts::kFieldShadowDistanceRange, &C::ShadowDistanceRange)
        .Field(camera_texts::kFieldIsEditRotation, &C::IsEditRotation)
        .Field(camera_texts::kFieldYawSpeed, &C::YawSpeed)
        .Field(camera_texts::kFieldPitchSpeed, &C::PitchSpeed);
    engine::ComponentType<TargetSelector>(camera_texts::kTargetSelector)
        .Field(camera_texts::kFieldTargetLayer, &TargetSelector::TargetLayer);
    // The last two types expose no fields to templates here.
    engine::ComponentType<FocusListener>(camera_texts::kFocusListener);
    engine::ComponentType<UICamera>(camera_texts::kUICamera);
}
