#pragma once

#include "Platform/Engine/Component.h"
#include "Scripts/Common/Components/Render/PropertyType.h"

#include <glm/vec4.hpp>

#include <string>

// Sets a colour on its renderer through the property block once at start, leaving the shared
// material alone.
class PropertyBlockSetter : public engine::Component {
public:
    PropertyType propertyType = PropertyType::None;
    std::string Name;
    glm::vec4 color{1.0f};

    PropertyBlockSetter();

protected:
    void Start() override;
};
