/*
 * Describes the two post-effect components to the engine's component registry, pairing the field
 * texts used in object templates with C++ member pointers.
 */
#include "Scripts/PostEffect/PostEffectComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/FieldRecord.h"
#include "Scripts/PostEffect/MaterialSwitcher.h"
#include "Scripts/PostEffect/PostEffectTexts.h"
#include "Scripts/PostEffect/PostProcessingEffectManager.h"

#include <tuple>
#include <utility>

// An effect entry is an object {"materialName": text, "material": {"asset": location}}.
template <> struct engine::RecordMembers<PostProcessingEffectManager::PostProcessMaterial> {
    using Entry = PostProcessingEffectManager::PostProcessMaterial;
    // Each pair ties a key of the entry object to its member. A specialisation must be declared
    // before its first use, so this one stands above the registration of the list that holds such
    // entries.
    static constexpr auto members =
        std::make_tuple(std::pair{post_effect_texts::kFieldMaterialName, &Entry::materialName},
                        std::pair{post_effect_texts::kFieldMaterial, &Entry::material});
};

void RegisterPostEffectComponentTypes() {
    namespace texts = post_effect_texts;
    engine::ComponentType<PostProcessingEffectManager>(texts::kPostProcessingEffectManager)
        .Field(texts::kFieldPostProcessMaterials, &PostProcessingEffectManager::postProcessMaterials);
    // List order matters here: MaterialSwitcher::Switch picks by position.
    engine::ComponentType<MaterialSwitcher>(texts::kMaterialSwitcher)
        .Field(texts::kFieldMaterialsDict, &MaterialSwitcher::materialsDict);
}
