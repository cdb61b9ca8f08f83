/*
 * Fills caller-owned pixel buffers with one texel per map cell, reading the cells and changing
 * nothing but the buffer. WriteTerritory encodes who holds the cells of a square around a centre,
 * WriteCanPlace whether they can be placed on; both give cells off the map an all-zero texel. A
 * buffer whose size does not match the texture is left untouched.
 */
#include "Scripts/WorldMap/TerritoryTexels.h"

#include <algorithm>

namespace territory_texels {

// The half step keeps slot 0 apart from the zero of a free cell: 0.5 / 64 x 255 = 1.99 gives 1,
// and slot 63 gives 253. Slot 64 would reach 256 and wrap to 0.
std::uint8_t ColorCode(std::uint8_t slot) {
    return static_cast<std::uint8_t>(
        static_cast<int>((static_cast<float>(slot) + 0.5f) / static_cast<float>(kColorSlots) * 255.0f) &
        0xFF);
}

render::Color32 Texel(std::uint8_t r, std::uint8_t g) {
    return {r, g, 0, static_cast<std::uint8_t>(r == 0 && g == 0 ? 0 : 255)};
}

void WriteTerritory(const TerritoryCells& cells, std::int64_t cx, std::int64_t cz, std::int32_t span,
                    std::span<render::Color32> pixels) {
    if (pixels.size() != static_cast<size_t>(kTextureSide) * kTextureSide)
        return;
    // With span 5, b is 2: cells cx - 2 to cx + 2 land on texels 254 to 258, cell cx on 256. A
    // zero or negative span writes nothing.
    const std::int32_t a = std::min(span, kTextureSide);
    const std::int32_t b = a / 2;
    constexpr std::int32_t half = kTextureSide / 2;
    const std::int64_t width = cells.Width();
    // Neighbouring cells mostly share a holder: its texel is looked up once per run.
    std::int32_t lastKey = 0;
    // Paired with lastKey 0, so cells with key 0 ahead of the first other key become free without
    // a lookup.
    render::Color32 lastTexel = kFree;
    for (std::int32_t k = 0; k < a; ++k) {
        const std::int64_t z = cz - b + k;
        render::Color32* row = pixels.data() + static_cast<size_t>(half - b + k) * kTextureSide + (half - b);
        if (z < 0 || z >= width) {
            std::fill(row, row + a, kFree);
            continue;
        }
        // Columns [from, to) of the square lie on the map.
        const std::int64_t x0 = cx - b;
        const auto from = static_cast<std::int32_t>(std::clamp<std::int64_t>(-x0, 0, a));
        // With cx = 1 and span 5, x0 is -1 and from is 1, so one column is filled as free. The
        // lower bound from keeps the range from turning negative when the square lies beyond the
        // map.
        const auto to = static_cast<std::int32_t>(std::clamp<std::int64_t>(width - x0, from, a));
        std::fill(row, row + from, kFree);
        std::fill(row + to, row + a, kFree);
        // Leaves before a pointer outside the owner row is formed.
        if (from == to)
            continue;
        const std::int32_t* owners = cells.OwnerRow(static_cast<std::int32_t>(z)) + (x0 + from);
        for (std::int32_t j = from; j < to; ++j) {
            const std::int32_t key = owners[j - from];
            if (key != lastKey) {
                const TerritoryInfo* holder = cells.Find(key);
                lastKey = key;
                lastTexel = holder ? Texel(ColorCode(holder->colorIndex), holder->guildIndex) : kFree;
            }
            row[j] = lastTexel;
        }
    }
}

void WriteCanPlace(const TerritoryCells& cells, std::int64_t cx, std::int64_t cz,
                   std::span<render::Color32> pixels) {
    if (pixels.size() != static_cast<size_t>(kMaskSide) * kMaskSide)
        return;
    constexpr std::int32_t half = kMaskSide / 2;
    const std::int64_t width = cells.Width();
    for (std::int32_t j = 0; j < kMaskSide; ++j) {
        for (std::int32_t i = 0; i < kMaskSide; ++i) {
            const std::int64_t x = cx - half + i;
            const std::int64_t z = cz - half + j;
            // Stays 0 off the map, which gives alpha 0; a cell on the map that cannot be placed on
            // gets 1 with alpha 255.
            std::uint8_t value = 0;
            if (x >= 0 && z >= 0 && x < width && z < width)
                value = cells.IsCanPlaceCell(static_cast<std::int32_t>(x), static_cast<std::int32_t>(z))
                            ? kPlaceable
                            : kNotPlaceable;
            pixels[static_cast<size_t>(i) + static_cast<size_t>(j) * kMaskSide] = Texel(value, 0);
        }
    }
}

} // namespace territory_texels
