/*
 * Hands the renderer found in Awake the material at a zero-based index, provided the entry is live
 * and the renderer exists.
 */
#include "Scripts/PostEffect/MaterialSwitcher.h"

void MaterialSwitcher::Awake() {
    renderer = GetComponent<render::Renderer>();
}

void MaterialSwitcher::Switch(int index) {
    if (index < 0 || static_cast<size_t>(index) >= materialsDict.size())
        return;
    const std::shared_ptr<render::Material>& material = materialsDict[static_cast<size_t>(index)];
    if (render::Live(material) && renderer)
        renderer->SetMaterial(material);
}
