#pragma once

#include "Platform/Render/RenderRecorder.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace render {

class RTHandle;

// Makes the handle the draw target (the active render texture) and clears its colour when the
// flags say so (depth and stencil hold nothing here). Recorded.
void SetTarget(RTHandle& handle, ClearFlag clearFlags, glm::vec4 clearColor,
               std::string_view bufferName = {});

inline bool HasFlag(ClearFlag flags, ClearFlag flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

} // namespace render
