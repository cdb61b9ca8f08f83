/*
 * Fills the buffer from one seeded generator, with one draw per byte that keeps its low eight
 * bits.
 */
#include "tests/support/RandomBytes.h"

#include <random>

namespace testsupport {

std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(random());
    }
    return bytes;
}

} // namespace testsupport
