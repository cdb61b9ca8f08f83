#pragma once

#include <cstdint>
#include <string>

namespace patch {

// The fixed 32-byte head of a bsdiff 4 patch and where its three bzip2 blocks lie.
struct PatchHeader {
    static constexpr std::int64_t kSize = 32;

    std::int64_t controlOffset = 0;
    std::int64_t controlLength = 0;
    std::int64_t diffOffset = 0;
    std::int64_t diffLength = 0;
    std::int64_t extraOffset = 0;
    std::int64_t extraLength = 0;
    std::int64_t newSize = 0;

    // Parses the head of a patch of patchSize bytes; returns "" or why it is not a usable patch.
    std::string Parse(const unsigned char* head, std::int64_t headLength, std::int64_t patchSize);
};

// bsdiff stores 64-bit values as sign and magnitude, little-endian.
std::int64_t DecodeOffset(const unsigned char* bytes);

} // namespace patch
