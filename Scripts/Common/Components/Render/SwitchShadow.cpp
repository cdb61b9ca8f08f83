/*
 * Looks the light up by tag at each enabling, sets ShadowType on it and remembers it for
 * OnDisable.
 */
#include "Scripts/Common/Components/Render/SwitchShadow.h"

#include "Platform/Engine/SceneObject.h"
#include "Scripts/Common/Components/Render/RenderComponentTexts.h"

void SwitchShadow::OnEnable() {
    engine::SceneObject* tagged = engine::SceneObject::FindWithTag(render_component_texts::kShadowLightTag);
    if (!tagged)
        return;
    auto* found = tagged->GetComponent<render::Light>();
    if (!found)
        return;
    light = engine::Ref<render::Light>(found);
    found->SetShadows(ShadowType);
}

void SwitchShadow::OnDisable() {
    // The reference is unset when no tagged light was ever found.
    if (light)
        light->SetShadows(render::LightShadows::None);
}
