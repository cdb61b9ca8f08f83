/*
 * Adds to a running texture offset each frame and writes it to the material that Start fetched
 * together with the property id.
 */
#include "Scripts/Common/Components/Render/UVAnimation.h"

#include "Platform/Engine/Time.h"
#include "Platform/Render/Shader.h"
#include "Scripts/Common/Components/Render/RenderComponentTexts.h"
#include "Scripts/Common/Components/Render/SharedMaterial.h"

UVAnimation::UVAnimation() : PropertyName(render_component_texts::kDefaultTextureProperty) {}

void UVAnimation::Start() {
    material = FirstSharedMaterial(*this);
    propertyId = render::Shader::PropertyToID(PropertyName);
}

void UVAnimation::Update() {
    if (!material)
        return;
    const float dt = TimeScale ? engine::Time::GetDeltaTime() : engine::Time::GetUnscaledDeltaTime();
    // With speed 3 and direction (1, 0), a frame of 0.02 seconds adds 0.06 to x.
    offset += Direction * Speed * dt;
    material->SetTextureOffset(propertyId, offset);
}

// The material is shared, so the last offset would otherwise stay on it.
void UVAnimation::OnDisable() {
    offset = glm::vec2(0.0f);
    if (material)
        material->SetTextureOffset(propertyId, offset);
}
