#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

// `count` bytes from an mt19937 seeded with `seed`: the same bytes on every run.
std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed);

} // namespace testsupport
