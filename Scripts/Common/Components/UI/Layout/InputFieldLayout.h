#pragma once

#include "Platform/Engine/Component.h"

#include <cstdint>
#include <functional>

// Polls the soft keyboard's height each frame while the scripts listen, and tells them when it
// changes, so a window can move its text field above the keyboard. Main thread only.
class InputFieldLayout : public engine::Component {
public:
    using HeightCallback = std::function<void(int32_t height)>;

    HeightCallback onKeyboardHeightUpdate;
    // When not 0 it replaces the measured height (where there is no Java side).
    int32_t simulateHeight = 0;

    // Drops the callback; the next callback hears the first non-zero height again.
    void Clear();
    int32_t GetLastHeight() const { return lastHeight; }

    // The screen height that the window's visible frame leaves uncovered, scaled by 1.2. A Java
    // failure propagates after every Java handle taken for it is released.
    int32_t GetKeyboardHeight() const;
    // The keyboard height for a display height and the visible frame's height.
    static int32_t KeyboardHeight(int systemHeight, int visibleHeight);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    int32_t lastHeight = 0;
};
