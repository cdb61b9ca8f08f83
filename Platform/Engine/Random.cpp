#include "Platform/Engine/Random.h"

#include <random>

namespace engine {
namespace {
constexpr uint32_t kDefaultSeed = 1;
// Floats come from 24-bit steps so both ends of the range can come out.
constexpr uint32_t kFloatSteps = 1u << 24;

std::mt19937& Generator() {
    static std::mt19937 generator(kDefaultSeed);
    return generator;
}
} // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    uint32_t step = std::uniform_int_distribution<uint32_t>(0, kFloatSteps)(Generator());
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(kFloatSteps));
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

} // namespace engine
