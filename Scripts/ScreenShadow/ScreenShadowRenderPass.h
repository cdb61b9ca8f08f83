#pragma once

#include "Platform/Render/DrawingSettings.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RTHandle.h"
#include "Platform/Render/RenderPass.h"

#include <memory>

// Draws the renderers of the shadow layer into a reduced-size screen texture, blurs it in two
// material passes and publishes it as a global shader texture.
class ScreenShadowRenderPass : public render::RenderPass {
public:
    struct Settings {
        float horizontalBlur = 0.0f;
        float verticalBlur = 0.0f;
        float textureScale = 0.75f;
    };

    // The settings are the feature's and are read at every render.
    ScreenShadowRenderPass(std::shared_ptr<render::Material> material, const Settings& settings);

    // None turns the blur off.
    void SetMaterial(std::shared_ptr<render::Material> value) { blurMaterial = std::move(value); }
    const render::RTHandle& GetShadowTexture() const { return shadowTexture; }
    const render::RTHandle& GetWorkTexture() const { return workTexture; }

    void OnCameraSetup(const render::RenderingData& data) override;
    void Execute(const render::RenderingData& data) override;
    void OnCameraCleanup(const render::RenderingData& data) override;
    void Dispose();

private:
    const Settings& settings;
    std::shared_ptr<render::Material> blurMaterial;
    render::RenderTextureDescriptor descriptor;
    render::RTHandle shadowTexture;
    render::RTHandle workTexture;
    render::DrawingSettings drawing;
    render::FilteringSettings filtering;
    int horizontalBlurId;
    int verticalBlurId;
};
