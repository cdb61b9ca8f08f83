#include "Platform/Render/DrawList.h"

#include "Platform/Engine/Layers.h"
#include "Platform/Render/Renderer.h"

#include <algorithm>

namespace render {
namespace {

// The key's fields, high to low: the render queue (the engine's range, 0 to 65535), the sorting
// order (the engine's 16-bit range) and the low 32 bits of the renderer's sequence, so that ties
// go by creation order (renderers made 2^32 apart tie arbitrarily). One 64-bit key sorts fast.
constexpr int kQueueMax = 0xFFFF;
constexpr int kSortingMin = -0x8000;
constexpr int kSortingMax = 0x7FFF;
constexpr std::uint64_t kSequenceBits = 0xFFFFFFFFu;

std::uint64_t OrderKey(int queue, int sortingOrder, std::uint64_t sequence) {
    const auto queueBits = static_cast<std::uint64_t>(std::clamp(queue, 0, kQueueMax));
    const auto sortingBits =
        static_cast<std::uint64_t>(std::clamp(sortingOrder, kSortingMin, kSortingMax) - kSortingMin);
    return queueBits << 48 | sortingBits << 32 | (sequence & kSequenceBits);
}

} // namespace

int Draw::Queue() const {
    return static_cast<int>(order >> 48);
}

int Draw::SortingOrder() const {
    return static_cast<int>((order >> 32) & 0xFFFFu) + kSortingMin;
}

void BuildDrawList(std::uint32_t cullingMask, std::vector<Draw>& draws) {
    draws.clear();
    for (const Renderer* renderer : Renderer::All()) {
        if ((cullingMask & engine::Layers::MaskOf(renderer->GetLayer())) == 0 ||
            !renderer->IsActiveAndEnabled())
            continue;
        const Material* material = renderer->GetSharedMaterial();
        const int queue = material ? material->GetRenderQueue() : queues::Geometry;
        draws.push_back({renderer, OrderKey(queue, renderer->GetSortingOrder(), renderer->GetSequence())});
    }
    std::sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.order < b.order; });
}

} // namespace render
