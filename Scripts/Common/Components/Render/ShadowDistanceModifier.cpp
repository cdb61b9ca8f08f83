/*
 * Swaps the pipeline-wide shadow distance for ShadowDistance while this object's own camera
 * renders, and puts the former value back afterwards. Start adds the pair of callbacks that do
 * this and OnDestroy removes them.
 */
#include "Scripts/Common/Components/Render/ShadowDistanceModifier.h"

#include "Platform/Render/RenderPipeline.h"

void ShadowDistanceModifier::Start() {
    using render::RenderPipeline;
    camera = engine::Ref<render::Camera>(GetComponent<render::Camera>());
    beginListener = RenderPipeline::AddBeginCameraRendering([this](render::Camera& rendered) {
        if (&rendered != camera.Get())
            return;
        // Saved anew at each rendering, so a distance set on the pipeline between frames is kept.
        savedDistance = RenderPipeline::GetShadowDistance();
        RenderPipeline::SetShadowDistance(ShadowDistance);
    });
    endListener = RenderPipeline::AddEndCameraRendering([this](render::Camera& rendered) {
        if (&rendered == camera.Get())
            RenderPipeline::SetShadowDistance(savedDistance);
    });
}

// The callbacks capture this, so they must not outlive the component. Zero means no listener was
// added.
void ShadowDistanceModifier::OnDestroy() {
    if (beginListener)
        render::RenderPipeline::RemoveCameraRendering(beginListener);
    if (endListener)
        render::RenderPipeline::RemoveCameraRendering(endListener);
    beginListener = endListener = 0;
}
