/*
 * Runs the camera's image through a material after post-processing. The pass draws the colour
 * target into a temporary texture with the material, then copies the result back, because a target
 * cannot reliably be read and written in the same draw. The feature owns the pass: Create makes
 * it, SetMaterial supplies its material, and AddRenderPasses queues it for a camera.
 */
#include "Scripts/PostEffect/DynamicBlitFeature.h"

#include "Platform/Render/CommandBuffer.h"
#include "Platform/Render/RenderContext.h"
#include "Platform/Render/ScriptableRenderer.h"
#include "Platform/Render/Shader.h"
#include "Scripts/PostEffect/PostEffectTexts.h"

namespace texts = post_effect_texts;

// The shader property's id is looked up once here, sparing a lookup by name at each execution.
DynamicBlitFeature::PostProcessPass::PostProcessPass()
    : RenderPass(std::string(texts::kPassName), render::RenderPassEvent::AfterRenderingPostProcessing),
      scaleId(render::Shader::PropertyToID(texts::kScaleProperty)) {}

void DynamicBlitFeature::PostProcessPass::Execute(const render::RenderingData& data) {
    // The pass is queued even without a material, so this check is what leaves the image unchanged
    // in that case.
    render::Material* live = render::Live(material);
    if (!live)
        return;
    render::RTHandle& source = data.cameraColorTarget;
    // Checked on each execution, so the temporary texture follows the colour target when its size
    // or format changes.
    render::ReAllocateIfNeeded(temporary, source.GetDescriptor(), render::FilterMode::Point,
                               render::TextureWrapMode::Repeat, texts::kTemporaryTextureName);
    const glm::vec2 scale = source.GetScale();
    live->SetVector(scaleId, {scale.x, scale.y, 0.0f, 0.0f});
    render::CommandBuffer& buffer = render::CommandBufferPool::Get(std::string(texts::kCommandBufferName));
    // Uses the material's first shader pass, index 0; the copy back uses no material, so the
    // effect is applied once.
    buffer.Blit(source, temporary, live, 0);
    buffer.Blit(temporary, source);
    data.context.ExecuteCommandBuffer(buffer);
    // The buffer goes back to the pool only after the context has been given its commands.
    render::CommandBufferPool::Release(buffer);
}

DynamicBlitFeature::DynamicBlitFeature(std::string name)
    : RendererFeature(name.empty() ? std::string(texts::kBlitFeatureName) : std::move(name)) {}

// Create must come first, as the material is kept in the pass alone.
void DynamicBlitFeature::SetMaterial(std::shared_ptr<render::Material> material) {
    if (pass)
        pass->material = std::move(material);
}

void DynamicBlitFeature::Create() {
    pass = std::make_unique<PostProcessPass>();
}

void DynamicBlitFeature::AddRenderPasses(render::ScriptableRenderer& renderer, render::Camera&) {
    // The renderer gets a plain pointer while the feature keeps ownership, so the pass must stay
    // alive until the renderer has finished with it.
    if (pass)
        renderer.EnqueuePass(pass.get());
}

void DynamicBlitFeature::Dispose() {
    if (pass)
        pass->Dispose();
    RendererFeature::Dispose();
}
