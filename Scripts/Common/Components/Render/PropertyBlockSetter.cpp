/*
 * Writes the colour into the renderer's property block once, in Start, so a later change to the
 * fields does not reach the renderer.
 */
#include "Scripts/Common/Components/Render/PropertyBlockSetter.h"

#include "Platform/Render/Renderer.h"
#include "Scripts/Common/Components/Render/RenderComponentTexts.h"

PropertyBlockSetter::PropertyBlockSetter() : Name(render_component_texts::kDefaultColorProperty) {}

void PropertyBlockSetter::Start() {
    auto* renderer = GetComponent<render::Renderer>();
    if (!renderer)
        return;
    render::MaterialPropertyBlock block;
    // Read first so that values already in the block are written back with the colour.
    renderer->GetPropertyBlock(block);
    if (propertyType == PropertyType::Color)
        block.SetColor(Name, color);
    renderer->SetPropertyBlock(block);
}
