/*
 * Keeps a camera's overlay stack and resolves its renderer and render type, falling back to
 * defaults when the camera has no data or no renderer of its own.
 */
#include "Platform/Render/PipelineCameraData.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderPipeline.h"

#include <algorithm>

namespace render {

void PipelineCameraData::AppendToStack(Camera* camera) {
    if (camera)
        cameraStack.emplace_back(camera);
}

// Removes the first match only, so a camera appended twice stays in once. The null test matters
// because entries of destroyed cameras read as none and could match a null argument.
bool PipelineCameraData::RemoveFromStack(const Camera* camera) {
    auto found = std::find_if(cameraStack.begin(), cameraStack.end(),
                              [camera](const engine::Ref<Camera>& entry) { return entry == camera; });
    if (!camera || found == cameraStack.end())
        return false;
    cameraStack.erase(found);
    return true;
}

std::shared_ptr<ScriptableRenderer> PipelineCameraData::GetRenderer() const {
    return renderer ? renderer : RenderPipeline::GetDefaultRenderer();
}

PipelineCameraData* PipelineCameraData::Of(const Camera& camera) {
    return camera.GetComponent<PipelineCameraData>();
}

CameraRenderType PipelineCameraData::RenderTypeOf(const Camera& camera) {
    const PipelineCameraData* data = Of(camera);
    return data ? data->GetRenderType() : CameraRenderType::Base;
}

} // namespace render
