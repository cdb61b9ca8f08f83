#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The key of one bundle's transform: two bytes of the key texture and the seed of the bundle's name.
struct BundleKey {
    uint8_t keyA = 0;
    uint8_t keyB = 0;
    uint8_t seed = 0;
};

// The position-dependent byte transform of bundle files. Only the first CodedCount bytes of each period
// after the plain header are coded; every position and key rule below is shared by decoder and encoder.
class BundleCodec {
public:
    static constexpr uint64_t PlainHeaderLength = 128;
    static constexpr uint32_t BasePeriodLength = 1024;
    static constexpr uint32_t CodedCount = 24;
    static constexpr size_t KeyPositionA = 173;
    static constexpr size_t KeyPositionB = 911;
    static_assert(CodedCount >= 1 && BasePeriodLength > CodedCount);

    // FNV-1a, 32 bits, over the name's UTF-8 bytes.
    static uint32_t NameHash(std::string_view name);
    static BundleKey MakeKey(std::string_view bundleName, uint8_t keyA, uint8_t keyB);

    // data holds the file bytes at absolute positions [position, position + count).
    static void Decode(uint8_t* data, size_t count, uint64_t position, const BundleKey& key);
    static void Encode(uint8_t* data, size_t count, uint64_t position, const BundleKey& key);

    static bool IsCoded(uint64_t position, const BundleKey& key);
    static uint8_t DecodeByte(uint8_t value, uint64_t position, const BundleKey& key);
    static uint8_t EncodeByte(uint8_t value, uint64_t position, const BundleKey& key);
};
