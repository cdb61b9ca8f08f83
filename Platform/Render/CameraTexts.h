#pragma once

#include <string_view>

// Fixed texts of the cameras, the pipeline and the render phase.
namespace render::camera_texts {

// The tag that makes an active, enabled camera the main camera.
inline constexpr std::string_view MainCameraTag = "MainCamera";

// Template names of the camera components and their fields.
inline constexpr std::string_view CameraType = "Camera";
inline constexpr std::string_view FieldOrthographic = "orthographic";
inline constexpr std::string_view FieldOrthographicSize = "orthographicSize";
inline constexpr std::string_view FieldFieldOfView = "fieldOfView";
inline constexpr std::string_view FieldNearClipPlane = "nearClipPlane";
inline constexpr std::string_view FieldFarClipPlane = "farClipPlane";
inline constexpr std::string_view FieldCullingMask = "cullingMask";
inline constexpr std::string_view FieldDepth = "depth";
inline constexpr std::string_view FieldTargetTexture = "targetTexture";
inline constexpr std::string_view FieldBackgroundColor = "backgroundColor";

inline constexpr std::string_view PipelineCameraDataType = "PipelineCameraData";
inline constexpr std::string_view FieldRenderType = "renderType";
inline constexpr std::string_view FieldRenderPostProcessing = "renderPostProcessing";

inline constexpr std::string_view RecursiveRender =
    "Camera '{}' cannot render while camera '{}' is rendering";

// Names under which the scripts see the camera classes.
inline constexpr const char* LuaCamera = "Camera";
inline constexpr const char* LuaCameraRenderType = "CameraRenderType";
inline constexpr const char* LuaPipelineCameraData = "PipelineCameraData";
inline constexpr const char* LuaRenderPipeline = "RenderPipeline";

} // namespace render::camera_texts
