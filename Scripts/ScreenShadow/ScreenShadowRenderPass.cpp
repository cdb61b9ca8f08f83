/*
 * Draws the shadow layer into a texture sized from the camera target, then blurs it through a
 * second texture of the same size. OnCameraSetup sizes and binds the textures before Execute draws
 * into them. Both textures outlive the frame and are released in Dispose.
 */
#include "Scripts/ScreenShadow/ScreenShadowRenderPass.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Layers.h"
#include "Platform/Render/CommandBuffer.h"
#include "Platform/Render/RenderContext.h"
#include "Platform/Render/Shader.h"
#include "Scripts/ScreenShadow/ScreenShadowTexts.h"

#include <algorithm>
#include <string>

namespace texts = screen_shadow_texts;
using render::RenderPassEvent;

// Keeps a reference to the settings, not a copy, so their owner must outlive the pass and changes
// show at the next render.
ScreenShadowRenderPass::ScreenShadowRenderPass(std::shared_ptr<render::Material> material,
                                               const Settings& settings)
    : RenderPass(std::string(texts::kProfilingName), RenderPassEvent::BeforeRenderingOpaques),
      settings(settings), blurMaterial(std::move(material)),
      horizontalBlurId(render::Shader::PropertyToID(texts::kHorizontalBlurProperty)),
      verticalBlurId(render::Shader::PropertyToID(texts::kVerticalBlurProperty)) {
    // Only starting values: OnCameraSetup replaces the width and height with those of the camera
    // target.
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    descriptor.width = screen.width;
    descriptor.height = screen.height;
    descriptor.depthBufferBits = 0;
    for (std::string_view tag : texts::kShaderTags)
        drawing.shaderTags.emplace_back(tag);
    drawing.sortingCriteria = render::SortingCriteria::CommonOpaque;
    // The layer mask alone narrows the choice by object, so transparent queues are drawn as well
    // as opaque ones.
    filtering.renderQueueRange = render::RenderQueueRange::All();
    filtering.layerMask = engine::Layers::MaskOf(engine::Layers::NameToLayer(texts::kLayerName));
}

void ScreenShadowRenderPass::OnCameraSetup(const render::RenderingData& data) {
    // At least one texel: a tiny target or scale must not ask for an empty texture.
    descriptor.width =
        std::max(1, static_cast<int>(data.cameraTargetDescriptor.width * settings.textureScale));
    // The product is cut to a whole number before the minimum applies: 1080 at 0.75 gives 810,
    // while 1 at 0.75 gives 0 and is raised to 1.
    descriptor.height =
        std::max(1, static_cast<int>(data.cameraTargetDescriptor.height * settings.textureScale));
    // The global name is set again only when the texture was reallocated, since until then it
    // still refers to the same one.
    if (render::ReAllocateIfNeeded(shadowTexture, descriptor, render::FilterMode::Point,
                                   render::TextureWrapMode::Repeat, texts::kShadowTextureName))
        render::Shader::SetGlobalTexture(texts::kGlobalTextureName, shadowTexture.GetTexture());
    render::ReAllocateIfNeeded(workTexture, descriptor, render::FilterMode::Point,
                               render::TextureWrapMode::Repeat, texts::kWorkTextureName);
    // Makes the shadow texture the target of the draw in Execute, cleared to opaque black
    // beforehand.
    ConfigureTarget(shadowTexture);
    ConfigureClear(render::ClearFlag::All, {0.0f, 0.0f, 0.0f, 1.0f});
}

void ScreenShadowRenderPass::Execute(const render::RenderingData& data) {
    data.context.DrawRenderers(drawing, filtering);
    render::Material* material = render::Live(blurMaterial);
    // Without a live material the texture keeps the unblurred drawing, which shaders can still
    // read under the global name.
    if (!material)
        return;
    render::CommandBuffer& buffer = render::CommandBufferPool::Get(std::string(texts::kCommandBufferName));
    // The blur amounts are the material's properties, so each blur material keeps its own.
    material->SetFloat(horizontalBlurId, settings.horizontalBlur);
    material->SetFloat(verticalBlurId, settings.verticalBlur);
    // The blur goes out and back, as a blit should not read the texture it writes. Material pass 0
    // fills the work texture and pass 1 returns the result to the shadow texture, the one
    // published to shaders.
    buffer.Blit(shadowTexture, workTexture, material, 0);
    buffer.Blit(workTexture, shadowTexture, material, 1);
    data.context.ExecuteCommandBuffer(buffer);
    // The buffer goes back to the pool only after the context has taken its commands.
    render::CommandBufferPool::Release(buffer);
}

// Nothing to undo for a single camera: the textures are kept for the next render.
void ScreenShadowRenderPass::OnCameraCleanup(const render::RenderingData&) {}

void ScreenShadowRenderPass::Dispose() {
    shadowTexture.Release();
    workTexture.Release();
}
