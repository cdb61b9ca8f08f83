/*
 * Reads the ruin layout from a Lua config module and turns it into one scene object that can be
 * shown or hidden. ShowRuins builds on demand: ReadRuinRects runs the config chunk, walks its
 * groups, and ReadGroup adds one square per position. Malformed entries are logged and skipped, so
 * one bad entry does not cost the others. Positions and sizes are in map cells and are scaled by
 * the record's GridWidth.
 */
#include "Scripts/WorldMap/WorldMapManager.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Table.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "Scripts/WorldMap/WorldMapTexts.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include <fmt/format.h>
#include <lua.hpp>

#include <cmath>
#include <optional>
#include <vector>

namespace texts = world_map_texts;

namespace {

// The table a value refers to, or none for any other value.
std::optional<lua::Table> AsTable(lua_State* L, const lua::Any& value) {
    // For a reference, PushTo puts the value on the Lua stack, where its type can be tested.
    if (!value.IsReference() || !value.AsReference().PushTo(L))
        return std::nullopt;
    std::optional<lua::Table> table;
    if (lua_istable(L, -1))
        table = lua::Table::FromStack(L, -1);
    // Pops the value whether or not it was a table, so the stack ends as it began.
    lua_pop(L, 1);
    return table;
}

// Accepts 3 and 3.0 but not 2.5. NaN is refused too, since it never equals itself.
std::optional<double> AsWholeNumber(const lua::Any& value) {
    if (!value.IsNumber() || value.AsNumber() != std::floor(value.AsNumber()))
        return std::nullopt;
    return value.AsNumber();
}

// Logs a warning that names the entry by its integer key, or "?" for another kind of key. The
// reason is the name of the offending field.
void Skip(const lua::Any& key, std::string_view why) {
    const std::string name = key.IsInteger() ? std::to_string(key.AsInteger()) : std::string("?");
    engine::LogSink::Write(engine::LogType::Warning,
                           fmt::format(fmt::runtime(texts::kRuinSkipped), name, why));
}

// The ruin rectangles of one group: size from its size key, positions {x, z} from its list.
void ReadGroup(lua_State* L, const lua::Any& key, const lua::Table& group, float gridWidth,
               std::vector<GroundRect>& rects) {
    const std::optional<double> size = AsWholeNumber(group.Get(texts::kRuinSizeKey));
    if (!size) {
        // A group without a size is passed over silently; only a size that is present but not a
        // whole number is logged.
        if (!group.Get(texts::kRuinSizeKey).IsNil())
            Skip(key, texts::kRuinSizeKey);
        return;
    }
    const std::optional<lua::Table> list = AsTable(L, group.Get(texts::kRuinPositionsKey));
    if (!list)
        return Skip(key, texts::kRuinPositionsKey);
    // Ruins are square, so one size serves both sides.
    const float side = static_cast<float>(*size) * gridWidth;
    // Lua lists start at 1. A bad position drops only itself, and the rest of the group is still
    // read.
    for (size_t k = 1; k <= list->Length(); ++k) {
        const std::optional<lua::Table> position = AsTable(L, list->Get(static_cast<lua_Integer>(k)));
        const std::optional<double> x =
            position ? AsWholeNumber(position->Get(lua_Integer{1})) : std::nullopt;
        const std::optional<double> z =
            position ? AsWholeNumber(position->Get(lua_Integer{2})) : std::nullopt;
        if (!x || !z) {
            Skip(key, texts::kRuinPositionsKey);
            continue;
        }
        // With cell width 2 and size 3, position {5, 7} becomes the rectangle {10, 14, 6, 6}.
        rects.push_back({static_cast<float>(*x) * gridWidth, static_cast<float>(*z) * gridWidth, side, side});
    }
}

} // namespace

// Needs mapData for the cell width. It returns an empty list when there is no Lua environment, no
// load function or no table from the chunk.
std::vector<GroundRect> WorldMapManager::ReadRuinRects() const {
    std::vector<GroundRect> rects;
    lua::Environment* env = LuaManager::Instance()->GetLuaEnv();
    if (!env)
        return rects;
    const std::optional<lua::Function> load = env->Global().GetFunction("load");
    if (!load)
        return rects;
    // Lua's load compiles the text into a function without running it; the call below runs it.
    const auto chunk =
        load->Call<lua::Function>(std::string(texts::kRuinsChunk), std::string(texts::kRuinsChunkName));
    const lua::Any result = chunk.Call<lua::Any>();
    lua_State* L = env->State();
    const std::optional<lua::Table> groups = AsTable(L, result);
    if (!groups)
        return rects;
    groups->ForEach([&](const lua::Any& key, const lua::Any& value) {
        // Entries under non-integer keys are ignored without a warning, while an integer key whose
        // value is not a table is logged.
        if (!key.IsInteger())
            return;
        if (const std::optional<lua::Table> group = AsTable(L, value))
            ReadGroup(L, key, *group, mapData->GridWidth, rects);
        else
            Skip(key, texts::kRuinSizeKey);
    });
    return rects;
}

// The first call with a ready map builds the ruins even when show is false; later calls reuse the
// object and do not read the config again.
void WorldMapManager::ShowRuins(bool show) {
    if (!ruins && mapReady) {
        const std::vector<GroundRect> rects = ReadRuinRects();
        ruins = WorldMapUtil::CreateRuins(std::string(texts::kRuinsName), rects, &GetSceneObject(),
                                          mapData->RuinMtrl);
    }
    if (ruins)
        ruins->SetActive(show);
}
