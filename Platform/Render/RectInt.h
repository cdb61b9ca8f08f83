#pragma once

namespace render {

// A pixel rectangle; (x, y) is its bottom-left corner.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace render
