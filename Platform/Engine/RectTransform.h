#pragma once

#include "Platform/Engine/Transform.h"

#include <glm/glm.hpp>

namespace engine {

// A transform that also carries a UI rectangle: the anchors (corners as fractions of the
// parent's rectangle), the anchored position (of the pivot, from the anchors' reference point),
// the size delta (the size beyond the anchors' span) and the pivot (a fraction of its own
// rectangle). Data only: nothing lays it out, and the 3D placement is the Transform's.
class RectTransform : public Transform {
public:
    glm::vec2 GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(const glm::vec2& value) { anchorMin = value; }
    glm::vec2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(const glm::vec2& value) { anchorMax = value; }
    glm::vec2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& value) { anchoredPosition = value; }
    glm::vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const glm::vec2& value) { sizeDelta = value; }
    glm::vec2 GetPivot() const { return pivot; }
    void SetPivot(const glm::vec2& value) { pivot = value; }

private:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 pivot{0.5f};
};

} // namespace engine
