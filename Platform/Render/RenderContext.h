#pragma once

#include "Platform/Render/DrawingSettings.h"

#include <cstdint>

namespace render {

class CommandBuffer;

// What passes draw through during one camera's render.
class RenderContext {
public:
    explicit RenderContext(std::uint32_t cullingMask) : cullingMask(cullingMask) {}

    // Draws the camera's visible renderers that the filter takes (layer and queue), in draw-list
    // order, as they are now (an earlier pass may have changed them). Recorded with the request.
    void DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filtering) const;
    void ExecuteCommandBuffer(const CommandBuffer& buffer) const;

private:
    std::uint32_t cullingMask;
};

} // namespace render
