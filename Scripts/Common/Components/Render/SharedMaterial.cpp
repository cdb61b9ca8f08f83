/*
 * Takes the first entry of the renderer's shared material list; callers such as UVAnimation must
 * check for null.
 */
#include "Scripts/Common/Components/Render/SharedMaterial.h"

#include "Platform/Render/Renderer.h"

std::shared_ptr<render::Material> FirstSharedMaterial(const engine::Component& component) {
    auto* renderer = component.GetComponent<render::Renderer>();
    if (!renderer)
        return nullptr;
    auto materials = renderer->GetSharedMaterials();
    return materials.empty() ? nullptr : materials.front();
}
