/*
 * Keeps the line's points in one bounded list: SetPositionCount fixes its length, and the other
 * writers fill existing points without growing it.
 */
#include "Platform/Render/LineRenderer.h"

#include <algorithm>

namespace render {

void LineRenderer::SetPositionCount(int count) {
    // Clamping before the cast keeps a negative count from becoming a huge size: -5 gives 0, 70000
    // gives 65536.
    positions.resize(static_cast<size_t>(std::clamp(count, 0, kMaxPositions)), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < GetPositionCount() ? positions[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index >= 0 && index < GetPositionCount())
        positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> values) {
    std::copy_n(values.begin(), std::min(values.size(), positions.size()), positions.begin());
}

} // namespace render
