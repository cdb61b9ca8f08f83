/*
 * Describes the render components to the engine as named fields, each a getter and setter pair,
 * under the component names in texts. The three renderer types pass through one template that adds
 * their common fields before their own are chained on. Lambdas adapt the accessors that don't fit
 * as they are.
 */
#include "Platform/Render/RenderComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/RenderTexts.h"
#include "Platform/Render/SpriteRenderer.h"

#include <algorithm>
#include <vector>

namespace render {
namespace {

// The fields every renderer carries; live copies share the very materials.
template <class R> engine::ComponentType<R>& RendererFields(engine::ComponentType<R>&& type) {
    // The returned reference is to the temporary the caller passed in, which dies at the end of
    // the caller's statement, so further fields must be chained there and the reference not kept.
    return type.Field(texts::FieldSortingOrder, &R::GetSortingOrder, &R::SetSortingOrder)
        .Field(texts::FieldSharedMaterials, &R::GetSharedMaterials, &R::SetSharedMaterials);
}

} // namespace

void RegisterRenderComponents() {
    using engine::ComponentType;
    // ShareOf turns the filter's raw mesh pointer into a share of the same mesh; no mesh, or one
    // outside shared ownership, reads as null.
    ComponentType<MeshFilter>(texts::ComponentMeshFilter)
        .Field(
            texts::FieldMesh, [](const MeshFilter& filter) { return ShareOf(filter.GetMesh()); },
            &MeshFilter::SetMesh);
    RendererFields(ComponentType<MeshRenderer>(texts::ComponentMeshRenderer));
    RendererFields(ComponentType<SpriteRenderer>(texts::ComponentSpriteRenderer))
        .Field(
            texts::FieldSprite, [](const SpriteRenderer& renderer) { return ShareOf(renderer.GetSprite()); },
            &SpriteRenderer::SetSprite)
        .Field(texts::FieldColor, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
    using L = LineRenderer;
    RendererFields(ComponentType<L>(texts::ComponentLineRenderer))
        .Field(texts::FieldStartWidth, &L::GetStartWidth, &L::SetStartWidth)
        .Field(texts::FieldEndWidth, &L::GetEndWidth, &L::SetEndWidth)
        .Field(texts::FieldUseWorldSpace, &L::GetUseWorldSpace, &L::SetUseWorldSpace)
        .Field(
            texts::FieldPositions, [](const L& line) { return line.GetPositions(); },
            [](L& line, const std::vector<glm::vec3>& positions) {
                // The count is set before the points are written. The minimum is taken as size_t,
                // so the narrowing to int only sees a value already capped at kMaxPositions.
                line.SetPositionCount(static_cast<int>(std::min<size_t>(positions.size(), L::kMaxPositions)));
                line.SetPositions(positions);
            });
    ComponentType<Light>(texts::ComponentLight)
        .Field(texts::FieldLightType, &Light::GetType, &Light::SetType)
        .Field(texts::FieldShadows, &Light::GetShadows, &Light::SetShadows)
        .Field(texts::FieldCullingMask, &Light::GetCullingMask, &Light::SetCullingMask);
    using P = ParticleSystem;
    ComponentType<P>(texts::ComponentParticleSystem)
        .Field(texts::FieldStartDelay, &P::GetStartDelay, &P::SetStartDelay)
        .Field(texts::FieldDuration, &P::GetDuration, &P::SetDuration)
        .Field(texts::FieldLoop, &P::GetLoop, &P::SetLoop)
        .Field(texts::FieldStartLifetime, &P::GetStartLifetime, &P::SetStartLifetime);
}

} // namespace render
