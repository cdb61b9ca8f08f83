#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RendererFeature.h"
#include "Platform/Render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Switches named full-screen effects: gives the main camera's blit feature the material of the
// chosen effect and sets that material's parameters.
class PostProcessingEffectManager : public engine::Component {
public:
    struct PostProcessMaterial {
        std::string materialName;
        std::shared_ptr<render::Material> material;
    };

    std::vector<PostProcessMaterial> postProcessMaterials;

    void Apply(const std::string& target);
    void Stop();
    // Colours are 4-vectors here and take the same form.
    void SetParam(std::string_view param, glm::vec4 value);
    void SetParam(std::string_view param, int value);
    void SetParam(std::string_view param, float value);
    void SetParam(std::string_view param, glm::vec2 value);
    void SetParam(std::string_view param, glm::vec3 value);
    void SetParam(std::string_view param, render::Texture* value);
    void SetParam(std::string_view param, bool value);

    // None while no effect runs.
    const std::optional<std::string>& GetCurrentEffect() const { return currentName; }
    render::Material* GetCurrentMaterial() const { return render::Live(currentMaterial); }
    const std::shared_ptr<render::RendererFeature>& GetPostProcessFeature() const {
        return postProcessFeature;
    }

protected:
    void Start() override;

private:
    std::shared_ptr<render::RendererFeature> postProcessFeature;
    std::shared_ptr<render::Material> currentMaterial;
    std::optional<std::string> currentName;
};
