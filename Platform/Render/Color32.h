#pragma once

#include <glm/vec4.hpp>

#include <cstdint>

namespace render {

// An 8-bit-per-channel colour. Float colours are glm::vec4 (r, g, b, a) with channels in [0, 1].
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

// Rounds each clamped channel to the nearest of the 256 steps.
Color32 ToColor32(glm::vec4 color);
glm::vec4 ToColor(Color32 color);

} // namespace render
