#pragma once

#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Shader.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace render {

// The shaders a shader registry asset registered, kept together as one asset.
class ShaderList : public RenderObject {
public:
    ShaderList(std::string name, std::vector<std::shared_ptr<Shader>> shaders)
        : RenderObject(std::move(name)), shaders(std::move(shaders)) {}
    const std::vector<std::shared_ptr<Shader>>& Shaders() const { return shaders; }

private:
    std::vector<std::shared_ptr<Shader>> shaders;
};

// The render assets' JSON forms (docs/formats.md). Each returns null and says why in error when
// the document does not have the form; nothing is registered or made then.
std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& document, const std::string& name,
                                           std::string& error);
std::shared_ptr<Mesh> MeshFromJson(const nlohmann::json& document, const std::string& name,
                                   std::string& error);
// Registers every listed shader, after the whole list has been checked.
std::shared_ptr<ShaderList> ShadersFromJson(const nlohmann::json& document, const std::string& name,
                                            std::string& error);

} // namespace render
