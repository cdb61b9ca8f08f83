#pragma once

namespace render {

class Screen {
public:
    // Records the request (ResolutionRecorder) and, for a positive size, applies it to the engine's
    // screen information at once.
    static void SetResolution(int width, int height, bool fullScreen);
};

} // namespace render
