#include "Scripts/Common/Components/Camera/CameraComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "Scripts/Common/Components/Camera/CameraTexts.h"
#include "Scripts/Common/Components/Camera/FocusListener.h"
#include "Scripts/Common/Components/Camera/TargetSelector.h"
#include "Scripts/Common/Components/Camera/UICamera.h"

void RegisterCameraComponentTypes() {
    using C = CameraController;
    engine::ComponentType<C>(camera_texts::kCameraController)
        .Field("Distance", &C::Distance)
        .Field("OrthographicSize", &C::OrthographicSize)
        .Field("PinchSpeed", &C::PinchSpeed)
        .Field("MouseWheelSpeed", &C::MouseWheelSpeed)
        .Field("SwipeTweenDuration", &C::SwipeTweenDuration)
        .Field("InitialTargetPos", &C::InitialTargetPos)
        .Field("LimitArea", &C::GetLimitArea, &C::SetLimitArea)
        .Field("LimitDistance", &C::LimitDistance)
        .Field("LimitOrthographicSize", &C::LimitOrthographicSize)
        .Field("AudioDistanceRange", &C::AudioDistanceRange)
        .Field("ShadowDistanceRange", &C::ShadowDistanceRange)
        .Field("IsEditRotation", &C::IsEditRotation)
        .Field("YawSpeed", &C::YawSpeed)
        .Field("PitchSpeed", &C::PitchSpeed);
    engine::ComponentType<TargetSelector>(camera_texts::kTargetSelector)
        .Field("TargetLayer", &TargetSelector::TargetLayer);
    engine::ComponentType<FocusListener>(camera_texts::kFocusListener);
    engine::ComponentType<UICamera>(camera_texts::kUICamera);
}
