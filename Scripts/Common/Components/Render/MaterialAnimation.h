#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Render/Material.h"
#include "Scripts/Common/Components/Render/PropertyType.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>

// Pushes its colour field into a material of its renderer each frame, so that an animation of
// the field reaches the material.
class MaterialAnimation : public engine::Component {
public:
    int32_t MaterialIndex = 0;
    PropertyType propertyType = PropertyType::Color;
    std::string Name;
    glm::vec4 color{1.0f};

    MaterialAnimation();

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<render::Material> material;
    int propertyId = 0;
};
