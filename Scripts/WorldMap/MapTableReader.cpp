/*
 * Checks record counts and reports truncated tables, naming the table, the read position and the
 * number of missing bytes.
 */
#include "Scripts/WorldMap/MapTableReader.h"

#include "Scripts/WorldMap/WorldMapTexts.h"

#include <fmt/format.h>

namespace texts = world_map_texts;

// Needs n above Remaining(), as Take ensures, because the difference is unsigned.
void MapTableReader::Truncated(size_t n) const {
    throw MapDataError(fmt::format(fmt::runtime(texts::kTruncated), table, at, n - Remaining()));
}

std::int32_t MapTableReader::ReadCount(size_t recordSize) {
    const std::int32_t count = ReadInt32();
    if (count < 0)
        throw MapDataError(fmt::format(fmt::runtime(texts::kNegativeCount), table, count));
    // Three records of 8 bytes need 24; with 20 left, the error reports 4 missing.
    const size_t need = static_cast<size_t>(count) * recordSize;
    if (need > Remaining())
        throw MapDataError(fmt::format(fmt::runtime(texts::kTruncated), table, at, need - Remaining()));
    return count;
}
