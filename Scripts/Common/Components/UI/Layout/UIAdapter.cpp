#include "Scripts/Common/Components/UI/Layout/UIAdapter.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/SceneObject.h"

float UIAdapter::Factor(float screenHeight, float safeHeight) {
    // Only a safe area of some height inside the screen leaves an unsafe top; anything else (none,
    // the whole screen, a taller or endless one) would move anchors past the screen or to NaN.
    if (!(safeHeight > 0.0f) || !(safeHeight < screenHeight))
        return 1.0f;
    return 1.0f - (screenHeight - safeHeight) / safeHeight;
}

void UIAdapter::Start() {
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    const float factor = Factor(static_cast<float>(screen.height), screen.safeArea.height);
    engine::RectTransform* rect = GetSceneObject().GetRectTransform();
    if (factor == 1.0f || !rect)
        return;
    glm::vec2 anchorMin = rect->GetAnchorMin();
    glm::vec2 anchorMax = rect->GetAnchorMax();
    const bool topAnchored = anchorMin.y == 1.0f || anchorMax.y == 1.0f;
    if (!topAnchored)
        return;
    if (anchorMin.y == 1.0f)
        anchorMin.y = factor;
    if (anchorMax.y == 1.0f)
        anchorMax.y = factor;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    glm::vec2 position = rect->GetAnchoredPosition();
    position.y *= factor;
    rect->SetAnchoredPosition(position);
}
