#pragma once

#include <cstdint>
#include <vector>

namespace render {

class Renderer;

// One renderer drawn by a camera, with its first material and its mesh (GetSharedMaterial,
// GetDrawMesh). Kept small: draw lists are sorted every render.
struct Draw {
    const Renderer* renderer;
    // Render queue, sorting order and the renderer's sequence in one ascending key.
    std::uint64_t order;

    // As sorted: the queue within 0..65535 and the sorting order within -32768..32767 (the
    // engine's ranges; values beyond them sort at the ends).
    int Queue() const;
    int SortingOrder() const;
};

// The active, enabled renderers whose layer is in the mask, ordered by render queue, then
// sorting order, then the order the renderers were made in. Replaces the list's contents; main
// thread only.
void BuildDrawList(std::uint32_t cullingMask, std::vector<Draw>& draws);

} // namespace render
