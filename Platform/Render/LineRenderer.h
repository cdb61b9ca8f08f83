#pragma once

#include "Platform/Render/Renderer.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace render {

// Draws a line through its positions, its width running from the start width to the end width.
class LineRenderer : public Renderer {
public:
    float GetStartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float GetEndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    bool GetUseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    // New positions are at the origin; a negative count counts as 0, and at most kMaxPositions are kept.
    void SetPositionCount(int count);
    // An index outside the positions reads the origin and is ignored on write.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, glm::vec3 position);
    // Sets the first positions from the list, as many as both hold; the count stays.
    void SetPositions(std::span<const glm::vec3> values);
    const std::vector<glm::vec3>& GetPositions() const { return positions; }

    static constexpr int kMaxPositions = 1 << 16;

private:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool useWorldSpace = true;
    std::vector<glm::vec3> positions = std::vector<glm::vec3>(2, glm::vec3(0.0f));
};

} // namespace render
