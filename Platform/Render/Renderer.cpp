/*
 * Keeps each renderer's material slots and a global list of the renderers that exist. A slot pairs
 * a material with an owned flag: the shared setters clear the flag, the other setters set it, and
 * OwnMaterial clones a material that is not owned yet, once. The constructor adds the renderer to
 * the list and the destructor takes it out, neither with a lock.
 */
#include "Platform/Render/Renderer.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/RenderTexts.h"

namespace render {
namespace {

struct Registry {
    std::vector<Renderer*> renderers;
    std::uint64_t nextSequence = 1;
};

// Never torn down: renderers that the world frees at exit still take themselves off it.
Registry& Renderers() {
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

// The size is read before the push, so it is the index this renderer is about to get. Indices
// change and are reused; sequence numbers are not.
Renderer::Renderer() : sequence(Renderers().nextSequence++), registryIndex(Renderers().renderers.size()) {
    Renderers().renderers.push_back(this);
}

Renderer::~Renderer() {
    auto& renderers = Renderers().renderers;
    // The last renderer fills the gap, so nothing is shifted: removing A from A, B, C leaves C, B,
    // and C's index goes from 2 to 0. The last renderer itself is just assigned to its own place.
    renderers[registryIndex] = renderers.back();
    renderers[registryIndex]->registryIndex = registryIndex;
    renderers.pop_back();
}

std::span<Renderer* const> Renderer::All() {
    return Renderers().renderers;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots.empty()) {
        slots.emplace_back();
    }
    // Only slot 0 is replaced; any further slots keep their materials.
    slots.front() = Slot{std::move(material), false};
}

std::shared_ptr<Material> Renderer::OwnMaterial(Slot& slot) {
    if (!Live(slot.material)) {
        return nullptr;
    }
    if (!slot.owned) {
        // The clone goes into this slot alone, so two slots that share one material end up with
        // two clones.
        auto clone = std::make_shared<Material>(*slot.material);
        clone->SetName(slot.material->GetName() + std::string(texts::InstanceSuffix));
        slot = Slot{std::move(clone), true};
    }
    return slot.material;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    return slots.empty() ? nullptr : OwnMaterial(slots.front());
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (slots.empty()) {
        slots.emplace_back();
    }
    slots.front() = Slot{std::move(material), true};
}

std::vector<std::shared_ptr<Material>> Renderer::GetSharedMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(slots.size());
    for (const Slot& slot : slots) {
        // A destroyed material gives a null entry and is not left out, so indices still match the
        // slots.
        materials.push_back(Live(slot.material) ? slot.material : nullptr);
    }
    return materials;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots.clear();
    for (auto& material : materials) {
        slots.push_back(Slot{std::move(material), false});
    }
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(slots.size());
    for (Slot& slot : slots) {
        materials.push_back(OwnMaterial(slot));
    }
    return materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots.clear();
    for (auto& material : materials) {
        slots.push_back(Slot{std::move(material), true});
    }
}

int Renderer::GetLayer() const {
    return GetSceneObject().GetLayer();
}

int Renderer::GetRenderQueue() const {
    const Material* material = GetSharedMaterial();
    return material ? material->GetRenderQueue() : queues::Geometry;
}

} // namespace render
