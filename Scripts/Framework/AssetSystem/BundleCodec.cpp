/*
 * Transforms bundle bytes in place, each from its value, its absolute file position and the key.
 * ForEachCoded picks the positions for whole buffers, and DecodeByte and EncodeByte do the
 * arithmetic for one byte. Since nothing carries over from byte to byte, a buffer may start
 * anywhere in the file, provided the caller passes the true position.
 */
#include "Scripts/Framework/AssetSystem/BundleCodec.h"

#include <algorithm>

namespace {

constexpr uint32_t FnvOffsetBasis = 2166136261u;
constexpr uint32_t FnvPrime = 16777619u;

uint64_t PeriodLength(const BundleKey& key) {
    // The seed stretches the period, which therefore lies between 1024 and 1279 bytes.
    return BundleCodec::BasePeriodLength + key.seed;
}

// The rotation comes from the unsigned product, so every coded byte stays invertible at any position.
unsigned Rotation(uint32_t p, const BundleKey& key) {
    return (p * key.keyB) & 7u;
}

uint8_t RotateRight(uint8_t v, unsigned s) {
    // For s = 0 the second shift is by 8, which leaves nothing in the low byte, so v comes back
    // unchanged.
    return static_cast<uint8_t>((v >> s) | (v << ((8u - s) & 31u)));
}

uint8_t RotateLeft(uint8_t v, unsigned s) {
    return static_cast<uint8_t>((v << s) | (v >> ((8u - s) & 31u)));
}

// Calls op(byte, position) for every coded byte of the range, skipping the rest of each period at once.
template <typename Op>
void ForEachCoded(uint8_t* data, size_t count, uint64_t position, const BundleKey& key, Op op) {
    const uint64_t end = position + count;
    const uint64_t period = PeriodLength(key);
    uint64_t p = std::max(position, BundleCodec::PlainHeaderLength);
    while (p < end) {
        const uint64_t r = (p - BundleCodec::PlainHeaderLength) % period;
        if (r >= BundleCodec::CodedCount) {
            // Jumps to the start of the next period. With seed 10 the period is 1034: p = 200
            // gives r = 72, past the 24 coded bytes, so p moves on by 962 to 1162, which is 128 +
            // 1034.
            p += period - r;
            continue;
        }
        const uint64_t runEnd = std::min(end, p + (BundleCodec::CodedCount - r));
        for (; p < runEnd; ++p) {
            // p is a file position while data starts at `position`, hence the subtraction.
            uint8_t& b = data[p - position];
            b = op(b, p);
        }
    }
}

} // namespace

uint32_t BundleCodec::NameHash(std::string_view name) {
    uint32_t hash = FnvOffsetBasis;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= FnvPrime;
    }
    return hash;
}

BundleKey BundleCodec::MakeKey(std::string_view bundleName, uint8_t keyA, uint8_t keyB) {
    return BundleKey{keyA, keyB, static_cast<uint8_t>(NameHash(bundleName) & 0xFFu)};
}

bool BundleCodec::IsCoded(uint64_t position, const BundleKey& key) {
    return position >= PlainHeaderLength && (position - PlainHeaderLength) % PeriodLength(key) < CodedCount;
}

uint8_t BundleCodec::DecodeByte(uint8_t value, uint64_t position, const BundleKey& key) {
    const auto p = static_cast<uint32_t>(position);
    // The steps undo EncodeByte in reverse order: rotation, sum, then exclusive or. Changing one
    // side alone makes existing bundles unreadable.
    uint8_t v = RotateRight(value, Rotation(p, key));
    v = static_cast<uint8_t>(v - p * key.keyA);
    return static_cast<uint8_t>(v ^ (p + key.seed));
}

uint8_t BundleCodec::EncodeByte(uint8_t value, uint64_t position, const BundleKey& key) {
    const auto p = static_cast<uint32_t>(position);
    uint8_t v = static_cast<uint8_t>(value ^ (p + key.seed));
    v = static_cast<uint8_t>(v + p * key.keyA);
    // Example with keyA 3, keyB 5, seed 10, position 130 and value 65: 65 ^ 140 is 205, adding 390
    // gives 83 in eight bits, and rotating left by 650 & 7 = 2 gives 77.
    return RotateLeft(v, Rotation(p, key));
}

void BundleCodec::Decode(uint8_t* data, size_t count, uint64_t position, const BundleKey& key) {
    ForEachCoded(data, count, position, key, [&key](uint8_t v, uint64_t p) { return DecodeByte(v, p, key); });
}

void BundleCodec::Encode(uint8_t* data, size_t count, uint64_t position, const BundleKey& key) {
    ForEachCoded(data, count, position, key, [&key](uint8_t v, uint64_t p) { return EncodeByte(v, p, key); });
}
