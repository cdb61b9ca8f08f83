/*
 * Builds one shared renderer, adds the blit feature to it while it is still local, and only then
 * hands it to the pipeline as the default.
 */
#include "app/ClientRenderer.h"

#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/ScriptableRenderer.h"
#include "Scripts/PostEffect/DynamicBlitFeature.h"
#include "Scripts/PostEffect/PostEffectTexts.h"

#include <memory>
#include <string>

void InstallClientRenderer() {
    auto renderer = std::make_shared<render::ScriptableRenderer>();
    renderer->AddFeature(
        std::make_shared<DynamicBlitFeature>(std::string(post_effect_texts::kBlitFeatureName)));
    render::RenderPipeline::SetDefaultRenderer(std::move(renderer));
}
