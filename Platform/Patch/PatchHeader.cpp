/*
 * Reads the fixed patch head and works out where the three blocks lie. Parse decodes the two
 * stored lengths and the new size with DecodeOffset, then derives the offsets and the length of
 * the last block.
 */
#include "Platform/Patch/PatchHeader.h"

#include "Platform/Patch/PatchTexts.h"

#include <cstring>
#include <fmt/format.h>

namespace patch {

std::int64_t DecodeOffset(const unsigned char* bytes) {
    // The top bit of the last byte is the sign and the other 63 bits are the magnitude, so the
    // negation cannot overflow. Bytes 05 00 00 00 00 00 00 80 give -5.
    std::uint64_t magnitude = bytes[7] & 0x7F;
    for (int i = 6; i >= 0; --i) {
        magnitude = (magnitude << 8) | bytes[i];
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return (bytes[7] & 0x80) != 0 ? -value : value;
}

std::string PatchHeader::Parse(const unsigned char* head, std::int64_t headLength, std::int64_t patchSize) {
    if (headLength < kSize) {
        return fmt::format(texts::kHeaderTruncated, patchSize);
    }
    if (std::memcmp(head, texts::kMagic.data(), texts::kMagic.size()) != 0) {
        return std::string(texts::kBadMagic);
    }
    // The fields are filled before they are checked, so they are meaningful only after an empty
    // result.
    controlLength = DecodeOffset(head + 8);
    diffLength = DecodeOffset(head + 16);
    newSize = DecodeOffset(head + 24);
    if (controlLength < 0) {
        return fmt::format(texts::kNegativeHeader, texts::kHeaderControlName, controlLength);
    }
    if (diffLength < 0) {
        return fmt::format(texts::kNegativeHeader, texts::kHeaderDiffName, diffLength);
    }
    if (newSize < 0) {
        return fmt::format(texts::kNegativeHeader, texts::kHeaderNewSizeName, newSize);
    }
    // Both lengths are below 2^63, so their sum plus 32 fits in an unsigned 64-bit value.
    const std::uint64_t announced = static_cast<std::uint64_t>(kSize) +
                                    static_cast<std::uint64_t>(controlLength) +
                                    static_cast<std::uint64_t>(diffLength);
    if (announced > static_cast<std::uint64_t>(patchSize)) {
        return fmt::format(texts::kBlocksTruncated, patchSize, announced);
    }
    // The check above keeps extraLength from going negative. With lengths 100 and 50 in a 200-byte
    // patch, diff starts at 132, extra at 182, and extra has 18 bytes.
    controlOffset = kSize;
    diffOffset = controlOffset + controlLength;
    extraOffset = diffOffset + diffLength;
    extraLength = patchSize - extraOffset;
    return {};
}

} // namespace patch
