#include "Platform/Render/DrawList.h"

#include "Platform/Engine/Layers.h"
#include "Platform/Render/Renderer.h"

#include <algorithm>

namespace render {

void BuildDrawList(std::uint32_t cullingMask, std::vector<Draw>& draws) {
    draws.clear();
    for (const Renderer* renderer : Renderer::All()) {
        if ((cullingMask & engine::Layers::MaskOf(renderer->GetLayer())) == 0 ||
            !renderer->IsActiveAndEnabled())
            continue;
        draws.push_back({renderer, renderer->GetDrawMesh(), renderer->GetSharedMaterial(),
                         renderer->GetRenderQueue(), renderer->GetSortingOrder(), renderer->GetSequence()});
    }
    std::sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        if (a.queue != b.queue)
            return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
}

} // namespace render
