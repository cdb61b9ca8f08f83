#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Render/Material.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

// Scrolls a texture of the shared material, so every object using that material scrolls alike.
class UVAnimation : public engine::Component {
public:
    float Speed = 3.0f;
    glm::vec2 Direction{1.0f, 0.0f};
    // Game time when set; unscaled time otherwise, so the scroll goes on while the game is paused.
    bool TimeScale = false;
    std::string PropertyName;

    UVAnimation();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<render::Material> material;
    int propertyId = 0;
    glm::vec2 offset{0.0f};
};
