/*
 * Start looks up the material and the property id once, so later changes to Name or MaterialIndex
 * have no effect, while color and propertyType are read in every Update.
 */
#include "Scripts/Common/Components/Render/MaterialAnimation.h"

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Shader.h"
#include "Scripts/Common/Components/Render/RenderComponentTexts.h"

MaterialAnimation::MaterialAnimation() : Name(render_component_texts::kDefaultColorProperty) {}

void MaterialAnimation::Start() {
    auto* renderer = GetComponent<render::Renderer>();
    // With no renderer or an index out of range the material stays null and Update does nothing.
    if (!renderer || MaterialIndex < 0 || static_cast<size_t>(MaterialIndex) >= renderer->GetMaterialCount())
        return;
    material = renderer->GetMaterials()[static_cast<size_t>(MaterialIndex)];
    propertyId = render::Shader::PropertyToID(Name);
}

void MaterialAnimation::Update() {
    if (material && propertyType == PropertyType::Color)
        material->SetColor(propertyId, color);
}
