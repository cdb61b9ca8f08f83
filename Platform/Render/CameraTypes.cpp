/*
 * Registers the two camera components under their template names, tying each field name to a
 * getter and setter. Field values therefore pass through the components' own setters. The names
 * come from camera_texts, whose string views are turned into std::string for these calls.
 */
#include "Platform/Render/CameraTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/PipelineCameraData.h"

#include <string>

namespace render {

void RegisterCameraTypes() {
    namespace texts = camera_texts;
    using C = Camera;
    engine::ComponentType<C>(std::string(texts::CameraType))
        .Field(std::string(texts::FieldOrthographic), &C::IsOrthographic, &C::SetOrthographic)
        .Field(std::string(texts::FieldOrthographicSize), &C::GetOrthographicSize, &C::SetOrthographicSize)
        .Field(std::string(texts::FieldFieldOfView), &C::GetFieldOfView, &C::SetFieldOfView)
        .Field(std::string(texts::FieldNearClipPlane), &C::GetNearClipPlane, &C::SetNearClipPlane)
        .Field(std::string(texts::FieldFarClipPlane), &C::GetFarClipPlane, &C::SetFarClipPlane)
        .Field(std::string(texts::FieldCullingMask), &C::GetCullingMask, &C::SetCullingMask)
        .Field(std::string(texts::FieldDepth), &C::GetDepth, &C::SetDepth)
        .Field(std::string(texts::FieldTargetTexture), &C::TargetTextureShare,
               [](C& camera, std::shared_ptr<RenderTexture> texture) {
                   // Moves the share into the camera through the shared_ptr overload, so the field
                   // deals in shared ownership, whereas the Lua binding hands over a raw pointer.
                   camera.SetTargetTexture(std::move(texture));
               })
        .Field(std::string(texts::FieldBackgroundColor), &C::GetBackgroundColor, &C::SetBackgroundColor);
    using D = PipelineCameraData;
    // The camera stack is not among these fields; only the render type and the post-processing
    // switch are.
    engine::ComponentType<D>(std::string(texts::PipelineCameraDataType))
        .Field(std::string(texts::FieldRenderType), &D::GetRenderType, &D::SetRenderType)
        .Field(std::string(texts::FieldRenderPostProcessing), &D::GetRenderPostProcessing,
               &D::SetRenderPostProcessing);
}

} // namespace render
