#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"

#include <memory>
#include <vector>

// Swaps its renderer's material for one of a list, by index.
class MaterialSwitcher : public engine::Component {
public:
    std::vector<std::shared_ptr<render::Material>> materialsDict;

    // An index outside the list, an empty entry or a missing renderer changes nothing.
    void Switch(int index);

protected:
    void Awake() override;

private:
    engine::Ref<render::Renderer> renderer;
};
