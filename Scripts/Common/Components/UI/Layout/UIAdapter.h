#pragma once

#include "Platform/Engine/Component.h"

// Lowers top-anchored elements of the engine's own UI by the screen's unsafe top area, once at
// start: a top anchor (y exactly 1) becomes f = 1 - (H - s) / s for a screen H pixels high with a
// safe area s high, and the element's anchored y is scaled by f. Elements without a top anchor are
// left alone, so centre- and bottom-anchored ones do not drift. Main thread only.
class UIAdapter : public engine::Component {
public:
    // The factor for a screen and safe-area height; 1 (no change) when there is nothing to adapt:
    // the safe area has no height or is not shorter than the screen.
    static float Factor(float screenHeight, float safeHeight);

protected:
    void Start() override;
};
