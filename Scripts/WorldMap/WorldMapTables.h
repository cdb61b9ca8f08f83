#pragma once

#include "Scripts/WorldMap/WorldMapData.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One packed decoration cell; an id byte of 0 marks a cell without decoration.
struct DecorationGridInfoInGame {
    std::uint8_t id = 0;
    std::uint8_t posIndex = 0;
    std::uint8_t scale = 0;
    std::uint8_t hidePct = 0;
};
static_assert(sizeof(DecorationGridInfoInGame) == 4);

// The blocks of one chunk, in table order. They point into the record's Blocks, which stay as
// they are while the map is loaded.
struct BlockGridInfo {
    std::vector<const Block*> blocks;
};

// The chunk slots of one block layer: slot cx + columns * cz, empty where no block lies.
struct BlockLayer {
    std::int32_t columns = 0;
    std::vector<std::unique_ptr<BlockGridInfo>> blockGridInfos;

    const BlockGridInfo* Slot(std::int32_t cx, std::int32_t cz) const;
};

// One bit per map cell, set where a block covers the cell.
class BlockFlagArray {
public:
    BlockFlagArray() = default;
    explicit BlockFlagArray(std::int32_t width);

    std::int32_t Width() const { return width; }
    // False outside the map.
    bool Get(std::int32_t x, std::int32_t z) const;
    void Set(std::int32_t x, std::int32_t z);

private:
    std::int32_t width = 0;
    std::vector<std::uint64_t> words;
};

// Block sizes by id; (0, 0) for unknown ids.
using BlockSizeLookup = std::function<glm::ivec2(std::int32_t id)>;

// Packs the first decoration of each parsed cell into a MapWidth x MapWidth array and then drops
// the parsed list. Throws MapDataError for a bad map width or a key outside the map.
std::vector<DecorationGridInfoInGame> BuildDecorationCells(WorldMapData& mapData);

struct BlockTables {
    std::vector<BlockLayer> layers;
    BlockFlagArray flags;
};

// Lists every block in its chunk of layers 0 to its layer index and marks the cells it covers
// (clipped to the map). Throws MapDataError for a bad map width, a key outside the map, a layer
// index past the last layer or a chunk size below 1.
BlockTables BuildBlockLayers(const WorldMapData& mapData, const BlockSizeLookup& blockSize);
