#pragma once

#include "Platform/Render/Shader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace render {

// How a draw request orders what it draws. The opaque order is the draw list's (queue, sorting order,
// creation); the others are recorded as asked.
enum class SortingCriteria { None, CommonOpaque, CommonTransparent };

struct RenderQueueRange {
    int lowerBound = 0;
    int upperBound = 5000;

    bool Contains(int queue) const { return queue >= lowerBound && queue <= upperBound; }

    static RenderQueueRange All() { return {0, 5000}; }
    static RenderQueueRange Opaque() { return {0, queues::AlphaTest + 50}; }
    static RenderQueueRange Transparent() { return {queues::AlphaTest + 51, 5000}; }
};

// Which of the camera's renderers a draw request takes.
struct FilteringSettings {
    RenderQueueRange renderQueueRange = RenderQueueRange::All();
    std::uint32_t layerMask = 0xFFFFFFFFu;
    std::uint32_t renderingLayerMask = 0xFFFFFFFFu;
};

// The shader passes (by tag) a draw request uses and its order. Shaders here carry no pass tags,
// so the tags are recorded, not matched.
struct DrawingSettings {
    std::vector<std::string> shaderTags;
    SortingCriteria sortingCriteria = SortingCriteria::CommonOpaque;
};

} // namespace render
