/*
 * Turns the parsed map record into compact tables for lookup by cell: one packed decoration per
 * cell, block lists per chunk and layer, and a bit grid of covered cells. Both builders check the
 * map width first and decode cell keys through CellOf, which rejects keys outside the map. A bad
 * value throws MapDataError before any table is returned. The grids are row-major, with x running
 * fastest.
 */
#include "Scripts/WorldMap/WorldMapTables.h"

#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include <fmt/format.h>

#include <algorithm>

namespace texts = world_map_texts;

namespace {

// Must match the bit width of the std::uint64_t words.
constexpr int kWordBits = 64;
// A cell has nine decoration spots.
constexpr std::int32_t kMaxPosIndex = 8;

// A key stores x as its remainder by KeyStride, so in a wider map two cells would share a key.
void CheckMapWidth(const WorldMapData& mapData) {
    if (mapData.MapWidth < 1 || mapData.MapWidth > WorldMapData::KeyStride)
        throw MapDataError(
            fmt::format(fmt::runtime(texts::kBadMapWidth), mapData.MapWidth, WorldMapData::KeyStride));
}

// Splits a key into x and z: KeyStride * 2 + 5 is cell (5, 2). The negative test is needed because
// C++ gives a negative remainder for a negative key.
glm::ivec2 CellOf(std::int32_t key, std::int32_t mapWidth) {
    const glm::ivec2 cell(key % WorldMapData::KeyStride, key / WorldMapData::KeyStride);
    if (key < 0 || cell.x >= mapWidth || cell.y >= mapWidth)
        throw MapDataError(fmt::format(fmt::runtime(texts::kKeyOutsideMap), key, mapWidth, mapWidth));
    return cell;
}

} // namespace

// Null means either a chunk outside the layer or one without blocks; callers cannot tell the two
// apart.
const BlockGridInfo* BlockLayer::Slot(std::int32_t cx, std::int32_t cz) const {
    if (cx < 0 || cz < 0 || cx >= columns || cz >= columns)
        return nullptr;
    return blockGridInfos[static_cast<size_t>(cx) + static_cast<size_t>(columns) * cz].get();
}

// Rounds up to whole words: width 10 needs 100 bits, and (100 + 63) / 64 gives 2 words.
BlockFlagArray::BlockFlagArray(std::int32_t width)
    : width(width), words((static_cast<size_t>(width) * width + kWordBits - 1) / kWordBits, 0) {}

bool BlockFlagArray::Get(std::int32_t x, std::int32_t z) const {
    if (x < 0 || z < 0 || x >= width || z >= width)
        return false;
    // At width 10, cell (3, 7) is bit 73, which is bit 9 of word 1.
    const size_t bit = static_cast<size_t>(x) + static_cast<size_t>(z) * width;
    return (words[bit / kWordBits] >> (bit % kWordBits)) & 1u;
}

// Has no bounds check, unlike Get, so the caller must clip to the map first.
void BlockFlagArray::Set(std::int32_t x, std::int32_t z) {
    const size_t bit = static_cast<size_t>(x) + static_cast<size_t>(z) * width;
    words[bit / kWordBits] |= std::uint64_t{1} << (bit % kWordBits);
}

std::vector<DecorationGridInfoInGame> BuildDecorationCells(WorldMapData& mapData) {
    CheckMapWidth(mapData);
    const auto width = static_cast<size_t>(mapData.MapWidth);
    std::vector<DecorationGridInfoInGame> cells(width * width);
    for (const DecorationGridInfo& info : mapData.DecorationGridInfos) {
        // Comes before the key is decoded, so an entry without decorations cannot fail on its key.
        if (info.decorations.empty())
            continue;
        const glm::ivec2 cell = CellOf(info.gridIndex, mapData.MapWidth);
        const Decoration& first = info.decorations.front();
        // Only the first decoration is packed, so only its spot is checked.
        if (first.posIndex < 0 || first.posIndex > kMaxPosIndex)
            throw MapDataError(
                fmt::format(fmt::runtime(texts::kBadPosIndex), info.gridIndex, first.posIndex));
        // If two entries name the same cell, the later one wins.
        DecorationGridInfoInGame& packed = cells[static_cast<size_t>(cell.x) + width * cell.y];
        // Only the low byte is stored and 0 marks an empty cell, so ids have to lie in 1 to 255 to
        // come through unchanged.
        packed.id = static_cast<std::uint8_t>(first.id & 0xFF);
        packed.posIndex = static_cast<std::uint8_t>(first.posIndex & 0xFF);
        packed.scale = first.scalePercent;
        packed.hidePct = first.hidePercent;
    }
    // Done after the loop has read the list. A second call on the same record would therefore
    // return only empty cells.
    mapData.DecorationGridInfos = {};
    mapData.ParsedDecorations = {};
    return cells;
}

BlockTables BuildBlockLayers(const WorldMapData& mapData, const BlockSizeLookup& blockSize) {
    CheckMapWidth(mapData);
    const std::int32_t width = mapData.MapWidth;
    BlockTables tables;
    tables.layers.resize(mapData.BlockLayerInfos.size());
    for (size_t i = 0; i < tables.layers.size(); ++i) {
        const std::int32_t chunkSize = mapData.BlockLayerInfos[i].chunkSize;
        // Checked before the division below, which a chunk size of 0 would break.
        if (chunkSize < 1)
            throw MapDataError(fmt::format(fmt::runtime(texts::kBadChunkSize), i, chunkSize));
        BlockLayer& layer = tables.layers[i];
        // Integer division drops a partial chunk: width 100 with chunk size 30 gives 3 columns,
        // and cells 90 to 99 belong to no chunk of that layer.
        layer.columns = width / chunkSize;
        layer.blockGridInfos.resize(static_cast<size_t>(layer.columns) * layer.columns);
    }
    tables.flags = BlockFlagArray(width);
    const auto layerCount = static_cast<std::int32_t>(tables.layers.size());
    for (const Block& block : mapData.Blocks) {
        const glm::ivec2 cell = CellOf(block.gridIndex, width);
        if (block.layerIndex < 0 || block.layerIndex >= layerCount)
            throw MapDataError(
                fmt::format(fmt::runtime(texts::kLayerOutOfRange), block.layerIndex, layerCount));
        // A block with layer index 2 is listed in layers 0, 1 and 2, so layer j holds the blocks
        // whose index is at least j.
        for (std::int32_t j = 0; j <= block.layerIndex; ++j) {
            BlockLayer& layer = tables.layers[static_cast<size_t>(j)];
            const std::int32_t chunkSize = mapData.BlockLayerInfos[static_cast<size_t>(j)].chunkSize;
            const std::int32_t cx = cell.x / chunkSize;
            const std::int32_t cz = cell.y / chunkSize;
            // Blocks in the dropped remainder strip are left out of this layer's lists, but their
            // cells are still flagged below.
            if (cx >= layer.columns || cz >= layer.columns)
                continue;
            auto& slot =
                layer.blockGridInfos[static_cast<size_t>(cx) + static_cast<size_t>(layer.columns) * cz];
            if (!slot)
                slot = std::make_unique<BlockGridInfo>();
            // Stores the address of the element in mapData.Blocks; a later reallocation or removal
            // there would leave it dangling.
            slot->blocks.push_back(&block);
        }
        // An unknown id gives (0, 0), so the loops below mark nothing for it.
        const glm::ivec2 size = blockSize(block.id);
        // The sum is taken in 64 bits so that a huge size cannot overflow, then clipped. At width
        // 100, a block at x 98 with size 5 ends at 100 and marks 98 and 99.
        const auto xEnd =
            static_cast<std::int32_t>(std::min<std::int64_t>(width, std::int64_t{cell.x} + size.x));
        const auto zEnd =
            static_cast<std::int32_t>(std::min<std::int64_t>(width, std::int64_t{cell.y} + size.y));
        // CellOf guarantees a start inside the map and the ends are clipped, which is what the
        // unchecked Set relies on.
        for (std::int32_t z = cell.y; z < zEnd; ++z)
            for (std::int32_t x = cell.x; x < xEnd; ++x)
                tables.flags.Set(x, z);
    }
    return tables;
}
