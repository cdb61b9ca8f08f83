#include "Platform/Render/DrawList.h"

#include "Platform/Engine/Layers.h"
#include "Platform/Render/Renderer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace render {
namespace {

// The key's fields, high to low: the render queue (the engine's range, 0 to 65535), the sorting
// order (the engine's 16-bit range) and the low 32 bits of the renderer's sequence, so that ties
// go by creation order (renderers made 2^32 apart tie arbitrarily).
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

// Least significant byte first; a byte that every key shares is skipped. Stable, and unlike a
// comparison sort its cost grows linearly with the list.
void SortByOrder(std::vector<Draw>& draws) {
    constexpr int kDigits = 8;
    constexpr size_t kBuckets = 256;
    static std::vector<Draw> scratch;
    std::array<std::array<size_t, kBuckets>, kDigits> counts{};
    for (const Draw& draw : draws) {
        for (int digit = 0; digit < kDigits; ++digit)
            ++counts[digit][(draw.order >> (digit * 8)) & 0xFFu];
    }
    scratch.resize(draws.size());
    for (int digit = 0; digit < kDigits; ++digit) {
        auto& count = counts[digit];
        if (std::find(count.begin(), count.end(), draws.size()) != count.end())
            continue;
        size_t start = 0;
        for (size_t& bucket : count)
            start += std::exchange(bucket, start);
        for (const Draw& draw : draws)
            scratch[count[(draw.order >> (digit * 8)) & 0xFFu]++] = draw;
        draws.swap(scratch);
    }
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
    SortByOrder(draws);
}

} // namespace render
