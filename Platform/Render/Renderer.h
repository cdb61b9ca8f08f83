#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MaterialPropertyBlock.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace render {

class Mesh;

// Base of every renderer: its materials, sorting order and property block, and what a draw list
// reads of it. Shared materials are used as they are, never copied; GetMaterial clones the shared
// material once and the renderer owns the clone from then on. A destroyed material reads as none.
class Renderer : public engine::Component {
public:
    ~Renderer() override;

    // Material slot 0. Inline: per-frame material checks ask.
    Material* GetSharedMaterial() const { return slots.empty() ? nullptr : Live(slots.front().material); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material: a clone of the shared one made on first use, or none.
    std::shared_ptr<Material> GetMaterial();
    // Makes the material the renderer's own (it is not cloned later).
    void SetMaterial(std::shared_ptr<Material> material);

    // Every slot; destroyed materials are none.
    std::vector<std::shared_ptr<Material>> GetSharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Every slot as the renderer's own, cloning the shared ones once.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    size_t GetMaterialCount() const { return slots.size(); }
    // Whether slot i holds a material the renderer owns.
    bool OwnsMaterial(size_t index) const { return index < slots.size() && slots[index].owned; }

    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // Copies in and out; an empty block clears the renderer's.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }
    bool HasPropertyBlock() const { return !propertyBlock.IsEmpty(); }
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }

    // What a draw needs: the mesh (none for renderers without one), the layer of the object,
    // and the render queue of the first material (the geometry queue without one).
    virtual const Mesh* GetDrawMesh() const { return nullptr; }
    int GetLayer() const;
    int GetRenderQueue() const;
    // Registration order, for stable ties between renderers.
    std::uint64_t GetSequence() const { return sequence; }

    // Every renderer that exists, in no particular order; main thread only.
    static std::span<Renderer* const> All();

protected:
    Renderer();

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool owned = false;
    };

    std::shared_ptr<Material> OwnMaterial(Slot& slot);

    std::vector<Slot> slots;
    int sortingOrder = 0;
    MaterialPropertyBlock propertyBlock;
    std::uint64_t sequence;
    size_t registryIndex;
};

} // namespace render
