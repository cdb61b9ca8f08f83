#include "Platform/Render/RenderComponents.h"

#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/RenderTexts.h"
#include "Platform/Render/SpriteRenderer.h"

namespace render {

void RegisterRenderComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MeshFilter>(texts::ComponentMeshFilter);
    ComponentRegistry::Register<MeshRenderer>(texts::ComponentMeshRenderer);
    ComponentRegistry::Register<SpriteRenderer>(texts::ComponentSpriteRenderer);
    ComponentRegistry::Register<Light>(texts::ComponentLight);
    ComponentRegistry::Register<ParticleSystem>(texts::ComponentParticleSystem);
}

} // namespace render
