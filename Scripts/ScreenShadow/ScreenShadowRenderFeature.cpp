/*
 * Owns the shadow pass and its blur material and puts the pass in the queue for the main camera.
 * Create builds both once a live shader is set; AddRenderPasses then runs for a camera and renews
 * the material if it has been destroyed.
 */
#include "Scripts/ScreenShadow/ScreenShadowRenderFeature.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/ScriptableRenderer.h"
#include "Scripts/ScreenShadow/ScreenShadowTexts.h"

ScreenShadowRenderFeature::ScreenShadowRenderFeature(std::string name)
    : RendererFeature(name.empty() ? std::string(screen_shadow_texts::kFeatureName) : std::move(name)) {}

std::shared_ptr<render::Material> ScreenShadowRenderFeature::MakeMaterial() const {
    return render::Live(shader) ? std::make_shared<render::Material>(shader) : nullptr;
}

void ScreenShadowRenderFeature::Create() {
    // Without a shader nothing is made, and a later call can still succeed; once the pass exists,
    // further calls leave it alone.
    if (!render::Live(shader) || pass)
        return;
    material = MakeMaterial();
    pass = std::make_unique<ScreenShadowRenderPass>(material, settings);
    pass->SetRenderPassEvent(render::RenderPassEvent::BeforeRenderingOpaques);
}

void ScreenShadowRenderFeature::AddRenderPasses(render::ScriptableRenderer& renderer,
                                                render::Camera& camera) {
    if (!pass)
        return;
    // The pass keeps its own pointer to the material, so a replacement must be handed over too. If
    // the shader is gone as well, the pass gets null and draws without blur.
    if (!render::Live(material)) {
        material = MakeMaterial();
        pass->SetMaterial(material);
    }
    if (&camera == render::Camera::GetMain())
        renderer.EnqueuePass(pass.get());
}

void ScreenShadowRenderFeature::Dispose() {
    // Clearing the pass lets Create build a new one later.
    if (pass) {
        pass->Dispose();
        pass.reset();
    }
    if (material)
        engine::Object::Destroy(material.get());
    material.reset();
    RendererFeature::Dispose();
}
