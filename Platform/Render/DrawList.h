#pragma once

#include <cstdint>
#include <vector>

namespace render {

class Material;
class Renderer;

// One renderer drawn by a camera; its mesh is the renderer's GetDrawMesh.
struct Draw {
    const Renderer* renderer;
    // The renderer's first material, or none.
    const Material* material;
    // Render queue, sorting order and the renderer's sequence in one ascending key.
    std::uint64_t order;

    int Queue() const;
    int SortingOrder() const;
};

// The active, enabled renderers whose layer is in the mask, ordered by render queue, then
// sorting order, then the order the renderers were made in. Replaces the list's contents.
void BuildDrawList(std::uint32_t cullingMask, std::vector<Draw>& draws);

} // namespace render
