/*
 * Exposes cameras, their pipeline data and the pipeline's shadow distance to Lua scripts. One call
 * registers everything on the environment's Lua state, pairing script names with the C++
 * accessors, so a script's write goes through the same setters as native code. Lambdas fill in
 * where an accessor's signature or result does not suit a script directly.
 */
#include "Platform/Render/CameraLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Platform/Render/RenderPipeline.h"

namespace render {

void BindCameras(lua::Environment& environment) {
    lua_State* L = environment.State();
    namespace texts = camera_texts;
    using C = Camera;
    // SetTargetTexture has a raw-pointer and a shared_ptr overload, so its bare address would be
    // ambiguous; the lambda picks the raw-pointer one. The pixel sizes and the aspect are
    // registered with a getter alone.
    lua::Class<C, engine::Component>(L, texts::LuaCamera)
        .StaticProperty("main", [] { return Camera::GetMain(); })
        .Property("orthographic", &C::IsOrthographic, &C::SetOrthographic)
        .Property("orthographicSize", &C::GetOrthographicSize, &C::SetOrthographicSize)
        .Property("fieldOfView", &C::GetFieldOfView, &C::SetFieldOfView)
        .Property("nearClipPlane", &C::GetNearClipPlane, &C::SetNearClipPlane)
        .Property("farClipPlane", &C::GetFarClipPlane, &C::SetFarClipPlane)
        .Property("cullingMask", &C::GetCullingMask, &C::SetCullingMask)
        .Property("depth", &C::GetDepth, &C::SetDepth)
        .Property("backgroundColor", &C::GetBackgroundColor, &C::SetBackgroundColor)
        .Property("targetTexture", &C::GetTargetTexture,
                  [](C& camera, RenderTexture* texture) { camera.SetTargetTexture(texture); })
        .Property("pixelWidth", &C::GetPixelWidth)
        .Property("pixelHeight", &C::GetPixelHeight)
        .Property("aspect", &C::GetAspect)
        .Method("ScreenPointToRay", &C::ScreenPointToRay)
        .Method("ScreenToWorldPoint", &C::ScreenToWorldPoint)
        .Method("WorldToScreenPoint", &C::WorldToScreenPoint)
        .Method("Render", &C::Render)
        .Method("GetPipelineCameraData", [](const C& camera) { return PipelineCameraData::Of(camera); });
    // Made for both classes bound here with engine::Component as their base; RenderPipeline has no
    // such base and gets no such call.
    lua::ComponentTypes::Allow<C>();

    lua::Enum<CameraRenderType>(L, texts::LuaCameraRenderType)
        .Value("Base", CameraRenderType::Base)
        .Value("Overlay", CameraRenderType::Overlay);

    using D = PipelineCameraData;
    // Scripts get the stack's size as an int rather than the stack itself, and change it through
    // AppendToStack and RemoveFromStack.
    lua::Class<D, engine::Component>(L, texts::LuaPipelineCameraData)
        .Property("renderType", &D::GetRenderType, &D::SetRenderType)
        .Property("renderPostProcessing", &D::GetRenderPostProcessing, &D::SetRenderPostProcessing)
        .Property("stackCount", [](const D& data) { return static_cast<int>(data.GetCameraStack().size()); })
        .Method("AppendToStack", &D::AppendToStack)
        .Method("RemoveFromStack", &D::RemoveFromStack);
    lua::ComponentTypes::Allow<D>();

    // A static property, so scripts use it on the class without an instance.
    lua::Class<RenderPipeline>(L, texts::LuaRenderPipeline)
        .StaticProperty("shadowDistance", &RenderPipeline::GetShadowDistance,
                        &RenderPipeline::SetShadowDistance);
}

} // namespace render
