#pragma once

#include <cstdint>

namespace engine {

// The engine's random numbers; seedable so tests repeat.
class Random {
public:
    static void InitState(uint32_t seed);
    // [min, max); min when the range is empty.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
};

} // namespace engine
