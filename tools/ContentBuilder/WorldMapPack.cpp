/*
 * Turns a JSON map source into a settings file and two binary tables, one for blocks and one for
 * decorations. PackWorldMap parses the source, takes the allowed cell range from the settings, and
 * has PackBlocks and PackDecorations check each entry with Integers before its values go into a
 * Writer. Both tables are complete in memory before the first file is written, so a malformed
 * entry leaves the output folder untouched. RunWorldMapMode wraps this for the command line and
 * turns the result into an exit code.
 */
#include "tools/ContentBuilder/WorldMapPack.h"

#include "tools/ContentBuilder/ModeOptions.h"
#include "tools/ContentBuilder/ModeReport.h"
#include "tools/ContentBuilder/WorldMapTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>

namespace contentbuilder {
namespace {

namespace maptexts = world_map_texts;
using nlohmann::json;

constexpr std::int16_t kVersion = 1;
// A cell's two coordinates share one 32-bit key, first + second * 10000, so (12, 34) becomes
// 340012. Both must stay below 10000, or two cells could get the same key; the largest key,
// 99999999, fits an Int32.
constexpr std::int64_t kKeyStride = 10000;
constexpr std::int64_t kMaxPosIndex = 8;

class Writer {
public:
    void Int16(std::int64_t v) { Bytes(v, 2); }
    void Int32(std::int64_t v) { Bytes(v, 4); }
    void Byte(std::int64_t v) { Bytes(v, 1); }
    const std::vector<std::uint8_t>& Data() const { return data; }

private:
    // Appends the low n bytes of v, lowest byte first, whatever the host's byte order: 258 as two
    // bytes is 02 01, and -1 is FF FF. Higher bits are dropped silently, so callers must check the
    // range first.
    void Bytes(std::int64_t v, int n) {
        const auto u = static_cast<std::uint64_t>(v);
        for (int i = 0; i < n; ++i)
            data.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
    }
    std::vector<std::uint8_t> data;
};

// The integers of an entry, each checked against its range; none when one is missing or outside.
std::optional<std::vector<std::int64_t>>
Integers(const json& entry, std::span<const std::pair<std::int64_t, std::int64_t>> ranges) {
    // Longer entries pass, and only the first ranges.size() values are read; PackDecorations
    // relies on this to read the two coordinates of a three-part cell.
    if (!entry.is_array() || entry.size() < ranges.size())
        return std::nullopt;
    std::vector<std::int64_t> values;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (!entry[i].is_number_integer())
            return std::nullopt;
        // An unsigned value past int64 would wrap into range when read as signed.
        if (entry[i].is_number_unsigned() &&
            entry[i].get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        const auto v = entry[i].get<std::int64_t>();
        if (v < ranges[i].first || v > ranges[i].second)
            return std::nullopt;
        values.push_back(v);
    }
    return values;
}

constexpr std::pair<std::int64_t, std::int64_t> kId{std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()};
constexpr std::pair<std::int64_t, std::int64_t> kByte{0, 255};

bool Fail(std::string& error, std::string_view what, size_t index) {
    error = fmt::format(fmt::runtime(maptexts::ErrEntry), what, index);
    return false;
}

// The cell coordinates the map's settings allow: a key past the map width would pack, then fail the load.
std::pair<std::int64_t, std::int64_t> CellRange(const json& settings) {
    // Without an integer width, any coordinate the key can hold is allowed. Otherwise the width is
    // held between 1 and 10000: 500 gives 0 to 499, 20000 gives 0 to 9999, and 0 or less gives
    // just 0. The same range serves both coordinates.
    const auto width = settings.find(maptexts::KeyMapWidth);
    if (width == settings.end() || !width->is_number_integer())
        return {0, kKeyStride - 1};
    // An unsigned width is capped before the cast, as one past the signed range would turn
    // negative.
    const std::int64_t w =
        width->is_number_unsigned()
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(width->get<std::uint64_t>(), kKeyStride))
            : width->get<std::int64_t>();
    return {0, std::clamp<std::int64_t>(w, 1, kKeyStride) - 1};
}

// The table is a 6-byte header, version and count, followed by 7 bytes for each block, so two
// blocks take 20 bytes. An empty list still gives the header. Blocks keep their source order.
bool PackBlocks(const json& blocks, std::pair<std::int64_t, std::int64_t> cell, Writer& out,
                std::string& error) {
    const std::array<std::pair<std::int64_t, std::int64_t>, 4> ranges{kId, cell, cell, kByte};
    out.Int16(kVersion);
    out.Int32(static_cast<std::int64_t>(blocks.size()));
    for (size_t k = 0; k < blocks.size(); ++k) {
        const auto v = Integers(blocks[k], ranges);
        if (!v)
            return Fail(error, maptexts::KeyBlocks, k);
        out.Int16((*v)[0]);
        out.Int32((*v)[1] + (*v)[2] * kKeyStride);
        out.Byte((*v)[3]);
    }
    return true;
}

// After the same 6-byte header, each cell takes its key, a one-byte item count and 5 bytes for
// each item: one cell with two items makes 6 + 5 + 10 = 21 bytes.
bool PackDecorations(const json& cells, std::pair<std::int64_t, std::int64_t> cell, Writer& out,
                     std::string& error) {
    const std::array<std::pair<std::int64_t, std::int64_t>, 2> cellRanges{cell, cell};
    constexpr std::array<std::pair<std::int64_t, std::int64_t>, 4> itemRanges{
        kId, {0, kMaxPosIndex}, kByte, kByte};
    out.Int16(kVersion);
    out.Int32(static_cast<std::int64_t>(cells.size()));
    for (size_t k = 0; k < cells.size(); ++k) {
        const auto head = Integers(cells[k], cellRanges);
        // The size is tested before the third part is indexed. The limit of 255 items comes from
        // the single byte that stores their count.
        if (!head || cells[k].size() != 3 || !cells[k][2].is_array() || cells[k][2].size() > 255)
            return Fail(error, maptexts::KeyDecorations, k);
        const json& items = cells[k][2];
        out.Int32((*head)[0] + (*head)[1] * kKeyStride);
        out.Byte(static_cast<std::int64_t>(items.size()));
        for (const json& item : items) {
            const auto v = Integers(item, itemRanges);
            // A bad item is reported by the index of its cell, counted from 0, not by its own.
            if (!v)
                return Fail(error, maptexts::KeyDecorations, k);
            for (size_t i = 0; i < v->size(); ++i)
                i == 0 ? out.Int16((*v)[i]) : out.Byte((*v)[i]);
        }
    }
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string_view bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = fmt::format(fmt::runtime(maptexts::ErrWrite), path.string());
        return false;
    }
    return true;
}

bool WriteTable(const std::filesystem::path& path, const Writer& table, std::string& error) {
    const auto& data = table.Data();
    return WriteFile(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
}

} // namespace

std::optional<PackedWorldMap> PackWorldMap(const std::filesystem::path& source,
                                           const std::filesystem::path& output, std::string& error) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        error = fmt::format(fmt::runtime(maptexts::ErrRead), source.string());
        return std::nullopt;
    }
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains(maptexts::KeySettings) ||
        !document[maptexts::KeySettings].is_object()) {
        error = fmt::format(fmt::runtime(maptexts::ErrSource), source.string());
        return std::nullopt;
    }
    // A missing list counts as empty, while a member of another type is refused below.
    const json blocks = document.value(maptexts::KeyBlocks, json::array());
    const json decorations = document.value(maptexts::KeyDecorations, json::array());
    if (!blocks.is_array() || !decorations.is_array()) {
        error = fmt::format(fmt::runtime(maptexts::ErrSource), source.string());
        return std::nullopt;
    }
    Writer blockTable;
    Writer decorationTable;
    const auto cell = CellRange(document[maptexts::KeySettings]);
    if (!PackBlocks(blocks, cell, blockTable, error) ||
        !PackDecorations(decorations, cell, decorationTable, error))
        return std::nullopt;
    const std::string name = source.stem().string();
    const std::string blocksName = name + std::string(maptexts::BlocksSuffix);
    const std::string decorationsName = name + std::string(maptexts::DecorationsSuffix);
    json settings = document[maptexts::KeySettings];
    // The settings name the tables without their extension: maps/city.json gives city_blocks here
    // and city_blocks.bytes on disk. A member of the same name in the source is replaced.
    settings[maptexts::KeyBlocksAsset] = {{maptexts::KeyAsset, blocksName}};
    settings[maptexts::KeyDecorationsAsset] = {{maptexts::KeyAsset, decorationsName}};
    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    PackedWorldMap packed{output / (name + std::string(maptexts::SettingsExtension)), blocks.size(),
                          decorations.size()};
    if (!WriteFile(packed.settings, settings.dump(2), error) ||
        !WriteTable(output / (blocksName + std::string(maptexts::TableExtension)), blockTable, error) ||
        !WriteTable(output / (decorationsName + std::string(maptexts::TableExtension)), decorationTable,
                    error))
        return std::nullopt;
    return packed;
}

int RunWorldMapMode(std::span<char* const> args) {
    std::string source;
    std::string output;
    ReadModeOptions(args, {{maptexts::OptSource, &source}, {maptexts::OptOutput, &output}});
    // Both options are required; wrong usage returns 2, apart from the result of a failed packing.
    if (source.empty() || output.empty()) {
        fmt::print(stderr, "{}\n", maptexts::Usage);
        return 2;
    }
    std::string error;
    const auto packed = PackWorldMap(source, output, error);
    if (!packed) {
        return ReportFailure(error);
    }
    fmt::print(fmt::runtime(maptexts::Built), packed->settings.string(), packed->blocks, packed->cells);
    fmt::print("\n");
    return 0;
}

} // namespace contentbuilder
