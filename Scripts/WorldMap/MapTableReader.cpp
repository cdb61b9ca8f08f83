#include "Scripts/WorldMap/MapTableReader.h"

#include "Scripts/WorldMap/WorldMapTexts.h"

#include <fmt/format.h>

namespace texts = world_map_texts;

const std::uint8_t* MapTableReader::Take(size_t n) {
    if (Remaining() < n)
        throw MapDataError(fmt::format(fmt::runtime(texts::kTruncated), table, at, n - Remaining()));
    const std::uint8_t* p = bytes.data() + at;
    at += n;
    return p;
}

std::int16_t MapTableReader::ReadInt16() {
    const std::uint8_t* p = Take(2);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::int32_t MapTableReader::ReadInt32() {
    const std::uint8_t* p = Take(4);
    const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

std::uint8_t MapTableReader::ReadByte() {
    return *Take(1);
}

std::int32_t MapTableReader::ReadCount(size_t recordSize) {
    const std::int32_t count = ReadInt32();
    if (count < 0)
        throw MapDataError(fmt::format(fmt::runtime(texts::kNegativeCount), table, count));
    const size_t need = static_cast<size_t>(count) * recordSize;
    if (need > Remaining())
        throw MapDataError(fmt::format(fmt::runtime(texts::kTruncated), table, at, need - Remaining()));
    return count;
}
