#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/MeshFilter.h"
#include "Scripts/GPUSkinning/GPUSkinningMaterial.h"

#include <memory>

// One renderer of a skinned model, next to a mesh filter and a mesh renderer.
class GPUSkinningMesh : public engine::Component {
public:
    std::shared_ptr<render::Mesh> mesh;
    // The asset material it is drawn with.
    std::shared_ptr<render::Material> material;

    void Init(std::shared_ptr<render::Mesh> mesh, std::shared_ptr<GPUSkinningMaterial> gpuSkinningMaterial);
    // Nothing without a skinning material; else the renderer draws that state's copy with mpb. Inline:
    // every new frame of every player hands its block over.
    void UpdateMaterial(MaterialState state, const render::MaterialPropertyBlock& mpb) {
        auto* renderer = meshRenderer.Get();
        if (!gpuSkinningMaterial || !renderer)
            return;
        const auto& stateMaterial = gpuSkinningMaterial->GetMaterial(state);
        if (renderer->GetSharedMaterial() != stateMaterial.get())
            renderer->SetSharedMaterial(stateMaterial);
        renderer->SetPropertyBlock(mpb);
    }

    const std::shared_ptr<GPUSkinningMaterial>& GetGPUSkinningMaterial() const { return gpuSkinningMaterial; }
    render::MeshRenderer* GetMeshRenderer() const { return meshRenderer.Get(); }

private:
    engine::Ref<render::MeshRenderer> meshRenderer;
    engine::Ref<render::MeshFilter> meshFilter;
    bool found = false;
    std::shared_ptr<GPUSkinningMaterial> gpuSkinningMaterial;
};
