#pragma once

#include <cstddef>
#include <cstdint>

// Layout constants of the sproto core wire format (docs/formats.md).
namespace lua::sproto::wire {

// A field key is tag * kKeyTagFactor + wire type.
inline constexpr uint64_t kKeyTagFactor = 4;
inline constexpr uint64_t kVarintWire = 0;
inline constexpr uint64_t kLengthWire = 1;

inline constexpr size_t kLengthSize = 4;
inline constexpr uint64_t kMaxLength = UINT32_MAX;
inline constexpr size_t kMaxVarintSize = 10;

// Nested messages (including cycles in the tables being encoded) stop here instead of exhausting the C stack.
inline constexpr int kMaxDepth = 64;

constexpr uint64_t ZigZag(int64_t value) {
    return (static_cast<uint64_t>(value) << 1) ^ (value < 0 ? ~uint64_t{0} : uint64_t{0});
}

constexpr int64_t UnZigZag(uint64_t value) {
    return static_cast<int64_t>((value >> 1) ^ (~(value & 1) + 1));
}

} // namespace lua::sproto::wire
