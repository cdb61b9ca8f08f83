#pragma once

#include "Platform/UI/GRoot.h"

#include <memory>

namespace ui {

// The surface the UI is shown on: its size in pixels (y grows downwards) and the root on it.
// Touch dispatch joins it later.
class Stage {
public:
    // Created on first use, sized like the engine's screen.
    static Stage& Instance();
    // For tests: disposes the root and starts over with a new stage sized like the screen.
    static void Reset();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // Also resizes the root.
    void SetSize(int width, int height);

    GRoot& GetRoot() const { return *root; }

private:
    Stage();

    int width = 0;
    int height = 0;
    std::shared_ptr<GRoot> root;
};

} // namespace ui
