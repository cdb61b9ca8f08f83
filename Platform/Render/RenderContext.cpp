/*
 * Turns a pass's draw request into a recorded command and runs command buffers on its behalf; with
 * recording off, a draw request does nothing.
 */
#include "Platform/Render/RenderContext.h"

#include "Platform/Render/CommandBuffer.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/Renderer.h"

#include <vector>

namespace render {

void RenderContext::DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filtering) const {
    if (!RenderRecorder::IsRecording())
        return;
    CommandRecord record;
    record.kind = CommandKind::DrawRenderers;
    record.drawing = drawing;
    record.filtering = filtering;
    std::vector<Draw> draws;
    // A renderer's layer must be in both masks: a camera mask of 6 and a filter mask of 3 leave 2,
    // which is layer 1 alone.
    BuildDrawList(cullingMask & filtering.layerMask, draws);
    for (const Draw& draw : draws) {
        if (filtering.renderQueueRange.Contains(draw.Queue()))
            record.drawn.emplace_back(draw.renderer);
    }
    RenderRecorder::AddCommand(std::move(record));
}

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) const {
    buffer.Execute();
}

} // namespace render
