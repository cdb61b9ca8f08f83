/*
 * Makes one copy of an asset material per state, with just that state's keyword switched on, and
 * gives the copies the animation's bone texture. The constructor does both; UpdateMaterials
 * repeats the texture step alone. Destroy ends the copies and leaves the asset material as it was.
 */
#include "Scripts/GPUSkinning/GPUSkinningMaterial.h"

#include "Platform/Render/Shader.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

namespace {

// Listed in the order of MaterialState, since the state's number picks both the keyword and the
// copy.
constexpr std::array<std::string_view, static_cast<size_t>(MaterialState::Count)> kStateKeywords{
    gpuskinning_texts::kKeywordRootOffBlendOff, gpuskinning_texts::kKeywordRootOffBlendOnCrossFadeRootOff};

void ApplyStateKeywords(render::Material& material, size_t state) {
    // The other keywords are switched off too, because a copy may start with one of them enabled.
    for (size_t i = 0; i < kStateKeywords.size(); ++i) {
        if (i == state)
            material.EnableKeyword(kStateKeywords[i]);
        else
            material.DisableKeyword(kStateKeywords[i]);
    }
}

} // namespace

GPUSkinningMaterial::GPUSkinningMaterial(std::shared_ptr<render::Material> originalMaterial,
                                         render::HideFlags hideFlags, const GPUSkinningAnimation& anim)
    : originalMtrl(std::move(originalMaterial)) {
    for (size_t i = 0; i < stateMaterials.size(); ++i) {
        auto copy = std::make_shared<render::Material>(*originalMtrl);
        copy->SetName(std::string(kStateKeywords[i]));
        copy->SetHideFlags(hideFlags);
        copy->SetEnableInstancing(true);
        ApplyStateKeywords(*copy, i);
        stateMaterials[i] = std::move(copy);
    }
    UpdateMaterials(anim);
}

void GPUSkinningMaterial::UpdateMaterials(const GPUSkinningAnimation& anim) {
    static const int textureId = render::Shader::PropertyToID(gpuskinning_texts::kPropBoneTexture);
    static const int sizeId = render::Shader::PropertyToID(gpuskinning_texts::kPropBoneTextureSize);
    // The third value is three per bone, so 40 bones give 120.
    const glm::vec4 size(static_cast<float>(anim.textureWidth), static_cast<float>(anim.textureHeight),
                         static_cast<float>(anim.bones.size() * 3), 0.0f);
    for (const auto& material : stateMaterials) {
        if (!material)
            continue;
        material->SetTexture(textureId, anim.texture.get());
        material->SetVector(sizeId, size);
    }
}

void GPUSkinningMaterial::Destroy() {
    for (auto& material : stateMaterials) {
        // Destroyed while the pointer still holds it; the reset then makes UpdateMaterials skip
        // the slot.
        engine::Object::DestroyImmediate(material.get());
        material.reset();
    }
}
