/*
 * Collects property overrides in four tables, one per kind of value, keyed by the ids that
 * Shader::PropertyToID gives. The name overloads convert and forward to the id versions, so a
 * caller that sets a property often can keep the id and skip the lookup.
 */
#pragma once

#include "Platform/Render/PropertyTable.h"
#include "Platform/Render/Shader.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace render {

// Per-renderer property overrides, copied by value into and out of renderers.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { floats.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const { return floats.Get(id); }
    void SetVector(int id, glm::vec4 value) { vectors.Set(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { SetVector(Shader::PropertyToID(name), value); }
    glm::vec4 GetVector(int id) const { return vectors.Get(id); }
    // Colours go into the vector table, so a colour and a vector under one id overwrite each
    // other.
    void SetColor(int id, glm::vec4 value) { SetVector(id, value); }
    void SetColor(std::string_view name, glm::vec4 value) { SetVector(name, value); }
    glm::vec4 GetColor(int id) const { return GetVector(id); }
    void SetMatrix(int id, const glm::mat4& value) { matrices.Set(id, value); }
    // A matrix that was never set reads as identity, which leaves positions unchanged.
    glm::mat4 GetMatrix(int id) const { return matrices.Get(id, glm::mat4(1.0f)); }
    void SetTexture(int id, Texture* texture) { textures.Set(id, TextureSlot(texture)); }
    Texture* GetTexture(int id) const { return textures.Get(id).Get(); }

    bool IsEmpty() const { return floats.Empty() && vectors.Empty() && matrices.Empty() && textures.Empty(); }
    void Clear();

    // Compares all four tables, and a field added later is included automatically.
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    PropertyTable<float> floats;
    PropertyTable<glm::vec4> vectors;
    PropertyTable<glm::mat4> matrices;
    PropertyTable<TextureSlot> textures;
};

} // namespace render
