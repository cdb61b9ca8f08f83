/*
 * Points drawing at a handle's texture, clears its colour at once if asked, and logs the same step
 * as a command while recording is on.
 */
#include "Platform/Render/RenderTarget.h"

#include "Platform/Render/RTHandle.h"

#include <string>

namespace render {

void SetTarget(RTHandle& handle, ClearFlag clearFlags, glm::vec4 clearColor, std::string_view bufferName) {
    RenderTexture* texture = handle.GetTexture();
    RenderTexture::SetActive(texture);
    // A handle without a texture skips the clear, yet its command is still recorded.
    if (texture && HasFlag(clearFlags, ClearFlag::Color))
        texture->Clear(clearColor);
    if (!RenderRecorder::IsRecording())
        return;
    CommandRecord record;
    record.kind = CommandKind::SetTarget;
    record.bufferName = std::string(bufferName);
    record.destination = handle.GetName();
    record.clearFlags = clearFlags;
    record.clearColor = clearColor;
    RenderRecorder::AddCommand(std::move(record));
}

} // namespace render
