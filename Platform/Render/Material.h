#pragma once

#include "Platform/Render/PropertyTable.h"
#include "Platform/Render/RenderObject.h"
#include "Platform/Render/Shader.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// A shader with its property values, render queue and keywords. Make it with std::make_shared
// (from a shader, or as a copy of another material) so renderers and Lua can share it.
class Material : public RenderObject {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy of every setting of the source, under the source's name.
    explicit Material(const Material& source);

    Shader* GetShader() const { return Live(shader); }
    const std::shared_ptr<Shader>& GetSharedShader() const { return shader; }
    void SetShader(std::shared_ptr<Shader> value) { shader = std::move(value); }
    int GetPassCount() const;

    void SetFloat(int id, float value) { floats.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const { return floats.Get(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(int id, int value) { ints.Set(id, value); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    int GetInt(int id) const { return ints.Get(id); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    // Colours and vectors share one table, as on the engine.
    void SetVector(int id, glm::vec4 value) { vectors.Set(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { SetVector(Shader::PropertyToID(name), value); }
    glm::vec4 GetVector(int id) const { return vectors.Get(id); }
    glm::vec4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetColor(int id, glm::vec4 value) { SetVector(id, value); }
    void SetColor(std::string_view name, glm::vec4 value) { SetVector(name, value); }
    glm::vec4 GetColor(int id) const { return GetVector(id); }
    glm::vec4 GetColor(std::string_view name) const { return GetVector(name); }
    bool HasProperty(int id) const;

    void SetTexture(int id, Texture* texture) { textures.Set(id, TextureSlot(texture)); }
    void SetTexture(std::string_view name, Texture* texture) {
        SetTexture(Shader::PropertyToID(name), texture);
    }
    // Null when none is set or it was destroyed.
    Texture* GetTexture(int id) const { return textures.Get(id).Get(); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    Texture* GetMainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(Texture* texture) { SetTexture(MainTextureId(), texture); }
    // Scale (1, 1) and offset (0, 0) until set.
    void SetTextureScale(int id, glm::vec2 value);
    void SetTextureScale(std::string_view name, glm::vec2 value) {
        SetTextureScale(Shader::PropertyToID(name), value);
    }
    glm::vec2 GetTextureScale(int id) const;
    glm::vec2 GetTextureScale(std::string_view name) const {
        return GetTextureScale(Shader::PropertyToID(name));
    }
    void SetTextureOffset(int id, glm::vec2 value);
    void SetTextureOffset(std::string_view name, glm::vec2 value) {
        SetTextureOffset(Shader::PropertyToID(name), value);
    }
    glm::vec2 GetTextureOffset(int id) const;
    glm::vec2 GetTextureOffset(std::string_view name) const {
        return GetTextureOffset(Shader::PropertyToID(name));
    }

    // -1 stands for the shader's queue; the getter answers the queue in force.
    int GetRenderQueue() const;
    int GetRawRenderQueue() const { return renderQueue; }
    void SetRenderQueue(int value) { renderQueue = value; }

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }
    std::vector<std::string> GetShaderKeywords() const { return {keywords.begin(), keywords.end()}; }
    void SetShaderKeywords(const std::vector<std::string>& value) { keywords = {value.begin(), value.end()}; }

    bool GetEnableInstancing() const { return enableInstancing; }
    void SetEnableInstancing(bool value) { enableInstancing = value; }

    static int MainTextureId();

private:
    std::shared_ptr<Shader> shader;
    PropertyTable<float> floats;
    PropertyTable<int> ints;
    PropertyTable<glm::vec4> vectors;
    PropertyTable<TextureSlot> textures;
    // Scale in x y, offset in z w.
    PropertyTable<glm::vec4> placements;
    int renderQueue = -1;
    std::set<std::string, std::less<>> keywords;
    bool enableInstancing = false;
};

} // namespace render
