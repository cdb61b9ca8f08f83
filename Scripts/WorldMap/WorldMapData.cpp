#include "Scripts/WorldMap/WorldMapData.h"

#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include <fmt/format.h>

#include <optional>

namespace texts = world_map_texts;

namespace {

constexpr size_t kBlockRecordSize = 7;
constexpr size_t kCellHeadSize = 5;
constexpr float kPercent = 100.0f;

// A reader over the asset's bytes, or none when the table is not to be (re)loaded.
std::optional<MapTableReader> OpenTable(const std::shared_ptr<assets::TextAsset>& asset,
                                        std::string_view table) {
    if (!asset)
        throw MapDataError(fmt::format(fmt::runtime(texts::kMissingTable), table));
    if (asset->Bytes().empty())
        return std::nullopt;
    MapTableReader reader(asset->Bytes(), table);
    if (reader.ReadInt16() != WorldMapData::TableVersion)
        return std::nullopt;
    return reader;
}

std::int32_t ReadKey(MapTableReader& reader) {
    const std::int32_t key = reader.ReadInt32();
    if (key < 0)
        throw MapDataError(fmt::format(fmt::runtime(texts::kNegativeKey), reader.Table(), key));
    return key;
}

} // namespace

void WorldMapData::LoadBlocks() {
    auto reader = OpenTable(BlocksAsset, texts::kBlocksTable);
    if (!reader)
        return;
    const std::int32_t count = reader->ReadCount(kBlockRecordSize);
    std::vector<Block> blocks;
    blocks.reserve(static_cast<size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        Block block;
        block.id = reader->ReadInt16();
        block.gridIndex = ReadKey(*reader);
        block.layerIndex = reader->ReadByte();
        blocks.push_back(block);
    }
    Blocks = std::move(blocks);
}

void WorldMapData::LoadDecorations() {
    auto reader = OpenTable(DecorationsAsset, texts::kDecorationsTable);
    if (!reader)
        return;
    const std::int32_t count = reader->ReadCount(kCellHeadSize);
    std::vector<DecorationGridInfo> cells;
    cells.reserve(static_cast<size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        DecorationGridInfo& cell = cells.emplace_back();
        cell.gridIndex = ReadKey(*reader);
        const std::uint8_t n = reader->ReadByte();
        cell.decorations.reserve(n);
        for (std::uint8_t i = 0; i < n; ++i) {
            Decoration& decoration = cell.decorations.emplace_back();
            decoration.id = reader->ReadInt16();
            decoration.posIndex = reader->ReadByte();
            decoration.scalePercent = reader->ReadByte();
            decoration.hidePercent = reader->ReadByte();
            decoration.scale = decoration.scalePercent / kPercent;
            decoration.hidePct = decoration.hidePercent / kPercent;
        }
    }
    DecorationGridInfos = std::move(cells);
}
