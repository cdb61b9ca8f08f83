/*
 * Parses the binary block and decoration tables of a world map into the lists of WorldMapData.
 * Both loaders open their asset through OpenTable, which checks the version, then read a count and
 * that many records into local lists. The members are replaced at the very end, so a table that
 * throws halfway leaves the earlier lists whole.
 */
#include "Scripts/WorldMap/WorldMapData.h"

#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include <fmt/format.h>

#include <optional>

namespace texts = world_map_texts;

namespace {

// A 2-byte id, a 4-byte cell key and a 1-byte layer.
constexpr size_t kBlockRecordSize = 7;
// A 4-byte key and a 1-byte decoration count, the least a cell can take. Each decoration adds 5
// bytes, so a cell with two takes 15.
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
    // The returned reader already stands behind the version, at the record count.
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
    std::vector<DecorationGridInfo> cells(static_cast<size_t>(count));
    std::vector<size_t> firsts(static_cast<size_t>(count));
    std::vector<Decoration> decorations;
    decorations.reserve(static_cast<size_t>(count));
    for (size_t k = 0; k < cells.size(); ++k) {
        cells[k].gridIndex = ReadKey(*reader);
        const std::uint8_t n = reader->ReadByte();
        // Remembers an index, not a pointer, because emplace_back may still move the list.
        firsts[k] = decorations.size();
        for (std::uint8_t i = 0; i < n; ++i) {
            Decoration& decoration = decorations.emplace_back();
            decoration.id = reader->ReadInt16();
            decoration.posIndex = reader->ReadByte();
            decoration.scalePercent = reader->ReadByte();
            decoration.hidePercent = reader->ReadByte();
            // A stored byte of 85 becomes 0.85; a byte above 100 gives a value above 1.
            decoration.scale = decoration.scalePercent / kPercent;
            decoration.hidePct = decoration.hidePercent / kPercent;
        }
    }
    // Views are taken once the flat list no longer moves.
    for (size_t k = 0; k < cells.size(); ++k) {
        // A cell ends where the next begins. Counts 2, 0 and 3 give firsts 0, 2 and 2 and ends 2,
        // 2 and 5, so the middle cell gets an empty view.
        const size_t end = k + 1 < cells.size() ? firsts[k + 1] : decorations.size();
        cells[k].decorations = std::span<const Decoration>(decorations).subspan(firsts[k], end - firsts[k]);
    }
    // Moving a vector hands over its buffer, so the views still point at the decorations once
    // ParsedDecorations owns them. Adding to that list later could move the buffer and break them.
    DecorationGridInfos = std::move(cells);
    ParsedDecorations = std::move(decorations);
}
