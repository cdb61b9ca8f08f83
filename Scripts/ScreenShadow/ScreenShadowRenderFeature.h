#pragma once

#include "Platform/Render/Material.h"
#include "Platform/Render/RendererFeature.h"
#include "Platform/Render/Shader.h"
#include "Scripts/ScreenShadow/ScreenShadowRenderPass.h"

#include <memory>
#include <string>

// The screen-space shadow layer as a feature of the renderer: only the main camera draws it.
class ScreenShadowRenderFeature : public render::RendererFeature {
public:
    explicit ScreenShadowRenderFeature(std::string name = {});

    ScreenShadowRenderPass::Settings settings;
    std::shared_ptr<render::Shader> shader;

    // None until Create made it.
    ScreenShadowRenderPass* GetPass() const { return pass.get(); }
    const std::shared_ptr<render::Material>& GetMaterial() const { return material; }

    void Create() override;
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::Camera& camera) override;
    void Dispose() override;

private:
    std::shared_ptr<render::Material> MakeMaterial() const;

    std::shared_ptr<render::Material> material;
    std::unique_ptr<ScreenShadowRenderPass> pass;
};
