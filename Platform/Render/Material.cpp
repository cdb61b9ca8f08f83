/*
 * Implements the parts of a material that need more than one table lookup: copying, texture
 * placement, and answers that fall back to the shader. Scale and offset share one four-component
 * entry per texture id, so each setter rewrites its half and keeps the other. The pass count and
 * render queue ask the shader at each call, so they follow a later SetShader.
 */
#include "Platform/Render/Material.h"

#include "Platform/Render/RenderTexts.h"

namespace render {
namespace {
constexpr glm::vec4 DefaultPlacement{1.0f, 1.0f, 0.0f, 0.0f};
}

// The base class is initialised before the members, so the name is read from the parameter before
// it is moved from.
Material::Material(std::shared_ptr<Shader> shader)
    : RenderObject(shader ? shader->GetName() : std::string(texts::UnnamedMaterial)),
      shader(std::move(shader)) {}

// The tables are copied by value, while the shader stays shared between both materials. A new
// field must be added to this list by hand.
Material::Material(const Material& source)
    : RenderObject(source.GetName()), shader(source.shader), floats(source.floats), ints(source.ints),
      vectors(source.vectors), textures(source.textures), placements(source.placements),
      renderQueue(source.renderQueue), keywords(source.keywords), enableInstancing(source.enableInstancing) {
    SetHideFlags(source.GetHideFlags());
}

int Material::GetPassCount() const {
    const Shader* live = GetShader();
    return live ? live->GetPassCount() : 0;
}

bool Material::HasProperty(int id) const {
    // A stored scale or offset alone does not count as a property.
    return floats.Has(id) || ints.Has(id) || vectors.Has(id) || textures.Has(id);
}

void Material::SetTextureScale(int id, glm::vec2 value) {
    // Setting scale (2, 3) on an untouched id stores (2, 3, 0, 0); a later offset (0.5, 0) makes
    // it (2, 3, 0.5, 0).
    glm::vec4 placement = placements.Get(id, DefaultPlacement);
    placements.Set(id, {value.x, value.y, placement.z, placement.w});
}

glm::vec2 Material::GetTextureScale(int id) const {
    glm::vec4 placement = placements.Get(id, DefaultPlacement);
    return {placement.x, placement.y};
}

void Material::SetTextureOffset(int id, glm::vec2 value) {
    glm::vec4 placement = placements.Get(id, DefaultPlacement);
    placements.Set(id, {placement.x, placement.y, value.x, value.y});
}

glm::vec2 Material::GetTextureOffset(int id) const {
    glm::vec4 placement = placements.Get(id, DefaultPlacement);
    return {placement.z, placement.w};
}

int Material::GetRenderQueue() const {
    if (renderQueue != -1) {
        return renderQueue;
    }
    const Shader* live = GetShader();
    // With no shader to ask, the geometry queue is the answer.
    return live ? live->GetRenderQueue() : queues::Geometry;
}

void Material::DisableKeyword(std::string_view keyword) {
    // The set's transparent comparison finds the keyword without building a string; an absent
    // keyword is ignored.
    if (auto found = keywords.find(keyword); found != keywords.end()) {
        keywords.erase(found);
    }
}

int Material::MainTextureId() {
    // The id is looked up once, on the first call, and reused after that.
    static const int id = Shader::PropertyToID(texts::MainTextureProperty);
    return id;
}

} // namespace render
