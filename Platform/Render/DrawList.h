#pragma once

#include <cstdint>
#include <vector>

namespace render {

class Material;
class Mesh;
class Renderer;

// One renderer drawn by a camera.
struct Draw {
    const Renderer* renderer;
    const Mesh* mesh;
    // The renderer's first material, or none.
    const Material* material;
    int queue;
    int sortingOrder;
    std::uint64_t sequence;
};

// The active, enabled renderers whose layer is in the mask, ordered by render queue, then
// sorting order, then the order the renderers were made in. Replaces the list's contents.
void BuildDrawList(std::uint32_t cullingMask, std::vector<Draw>& draws);

} // namespace render
