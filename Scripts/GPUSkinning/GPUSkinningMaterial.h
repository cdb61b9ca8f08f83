#pragma once

#include "Platform/Render/Material.h"
#include "Platform/Render/RenderObject.h"
#include "Scripts/GPUSkinning/GPUSkinningUtil.h"

#include <array>
#include <memory>

enum class MaterialState { RootOff_BlendOff = 0, RootOff_BlendOn_CrossFadeRootOff = 1, Count = 2 };

// The copies of one asset material for the skinning shader, one per state, shared by every player
// of the asset (instancing on; players differ only in their property blocks).
class GPUSkinningMaterial {
public:
    GPUSkinningMaterial(std::shared_ptr<render::Material> originalMaterial, render::HideFlags hideFlags,
                        const GPUSkinningAnimation& anim);

    // None once destroyed.
    const std::shared_ptr<render::Material>& GetMaterial(MaterialState state) const {
        return stateMaterials[static_cast<size_t>(state)];
    }
    // The bone texture and its size vector on every state material.
    void UpdateMaterials(const GPUSkinningAnimation& anim);
    void Destroy();

private:
    std::shared_ptr<render::Material> originalMtrl;
    std::array<std::shared_ptr<render::Material>, static_cast<size_t>(MaterialState::Count)> stateMaterials;
};
