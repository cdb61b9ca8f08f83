#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <memory>
#include <vector>

namespace render {

class Camera;
class ScriptableRenderer;

// A base camera renders on its own; an overlay camera renders only from a base camera's stack,
// on top of it and into its target.
enum class CameraRenderType { Base, Overlay };

// The render pipeline's per-camera data, on the camera's object. A camera without it renders
// as a base camera with the pipeline's default renderer.
class PipelineCameraData : public engine::Component {
public:
    CameraRenderType GetRenderType() const { return renderType; }
    void SetRenderType(CameraRenderType value) { renderType = value; }
    bool GetRenderPostProcessing() const { return renderPostProcessing; }
    void SetRenderPostProcessing(bool value) { renderPostProcessing = value; }

    // The overlay stack, in render order; destroyed cameras read as none.
    const std::vector<engine::Ref<Camera>>& GetCameraStack() const { return cameraStack; }
    void AppendToStack(Camera* camera);
    // Removing a camera that is not in the stack changes nothing; returns whether it was there.
    bool RemoveFromStack(const Camera* camera);

    // This camera's renderer, else the pipeline's default one (which may be none); a share, so a
    // render keeps it while its passes may destroy the camera.
    std::shared_ptr<ScriptableRenderer> GetRenderer() const;
    void SetRenderer(std::shared_ptr<ScriptableRenderer> value) { renderer = std::move(value); }

    // The data on the camera's object, or none.
    static PipelineCameraData* Of(const Camera& camera);
    static CameraRenderType RenderTypeOf(const Camera& camera);

private:
    CameraRenderType renderType = CameraRenderType::Base;
    bool renderPostProcessing = false;
    std::vector<engine::Ref<Camera>> cameraStack;
    std::shared_ptr<ScriptableRenderer> renderer;
};

} // namespace render
