/*
 * Converts colours between float channels and bytes.
 */
#include "Platform/Render/Color32.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the cast from wrapping: 1.5 gives 255. 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Color32 ToColor32(glm::vec4 color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

glm::vec4 ToColor(Color32 color) {
    return glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

} // namespace render
