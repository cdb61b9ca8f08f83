/*
 * Connects a model's mesh filter and renderer to the drawn mesh and the skinning material,
 * starting in the state without blending.
 */
#include "Scripts/GPUSkinning/GPUSkinningMesh.h"

void GPUSkinningMesh::Init(std::shared_ptr<render::Mesh> drawnMesh,
                           std::shared_ptr<GPUSkinningMaterial> skinningMaterial) {
    if (!found) {
        meshRenderer = engine::Ref<render::MeshRenderer>(GetComponent<render::MeshRenderer>());
        meshFilter = engine::Ref<render::MeshFilter>(GetComponent<render::MeshFilter>());
        found = true;
    }
    if (auto* filter = meshFilter.Get())
        filter->SetMesh(std::move(drawnMesh));
    if (auto* renderer = meshRenderer.Get())
        renderer->SetSharedMaterial(
            skinningMaterial ? skinningMaterial->GetMaterial(MaterialState::RootOff_BlendOff) : nullptr);
    // Moved last, since the renderer's material is read from it just above. UpdateMaterial draws
    // nothing while it is null.
    gpuSkinningMaterial = std::move(skinningMaterial);
}
