#pragma once

#include "Platform/Render/Material.h"
#include "Platform/Render/RTHandle.h"
#include "Platform/Render/RenderPass.h"
#include "Platform/Render/RendererFeature.h"

#include <memory>
#include <string>

// After post-processing, blits every camera's colour through a material that can be swapped at
// run time, and copies the result back. Costs nothing while no material is set.
class DynamicBlitFeature : public render::RendererFeature {
public:
    class PostProcessPass : public render::RenderPass {
    public:
        PostProcessPass();

        std::shared_ptr<render::Material> material;

        const render::RTHandle& GetTemporary() const { return temporary; }
        void Execute(const render::RenderingData& data) override;
        void Dispose() { temporary.Release(); }

    private:
        render::RTHandle temporary;
        int scaleId;
    };

    explicit DynamicBlitFeature(std::string name = {});

    // None until Create made it.
    PostProcessPass* GetPass() const { return pass.get(); }
    void SetMaterial(std::shared_ptr<render::Material> material);

    void Create() override;
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::Camera& camera) override;
    void Dispose() override;

private:
    std::unique_ptr<PostProcessPass> pass;
};
