#pragma once

namespace ui {

// How deep component descriptions may nest, inline or through references to other components.
inline constexpr int MaxComponentNesting = 32;

} // namespace ui
