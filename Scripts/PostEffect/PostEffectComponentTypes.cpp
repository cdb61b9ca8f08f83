#include "Scripts/PostEffect/PostEffectComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/PostEffect/MaterialSwitcher.h"
#include "Scripts/PostEffect/PostEffectTexts.h"
#include "Scripts/PostEffect/PostProcessingEffectManager.h"

// An effect entry is an object {"materialName": text, "material": {"asset": location}}.
template <> struct engine::FieldValue<PostProcessingEffectManager::PostProcessMaterial> {
    using Entry = PostProcessingEffectManager::PostProcessMaterial;
    using MaterialField = FieldValue<std::shared_ptr<render::Material>>;
    static nlohmann::json Write(const Entry& entry, FieldContext& context) {
        nlohmann::json object = nlohmann::json::object();
        object[post_effect_texts::kFieldMaterialName] = entry.materialName;
        object[post_effect_texts::kFieldMaterial] = MaterialField::Write(entry.material, context);
        return object;
    }
    static Entry Read(const nlohmann::json& value, const FieldContext& context) {
        namespace texts = post_effect_texts;
        if (!value.is_object())
            field_detail::Refuse("an object");
        Entry entry;
        if (value.contains(texts::kFieldMaterialName))
            entry.materialName = FieldValue<std::string>::Read(value[texts::kFieldMaterialName], context);
        if (value.contains(texts::kFieldMaterial))
            entry.material = MaterialField::Read(value[texts::kFieldMaterial], context);
        return entry;
    }
};

void RegisterPostEffectComponentTypes() {
    namespace texts = post_effect_texts;
    engine::ComponentType<PostProcessingEffectManager>(texts::kPostProcessingEffectManager)
        .Field(texts::kFieldPostProcessMaterials, &PostProcessingEffectManager::postProcessMaterials);
    engine::ComponentType<MaterialSwitcher>(texts::kMaterialSwitcher)
        .Field(texts::kFieldMaterialsDict, &MaterialSwitcher::materialsDict);
}
