#pragma once

#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <unordered_map>

// A catalogue keyed by id, built aside so a duplicate id leaves the old table in place.
template <class Info>
void ReplaceCatalogue(std::unordered_map<std::int32_t, Info>& table, std::span<const Info> infos) {
    std::unordered_map<std::int32_t, Info> built;
    built.reserve(infos.size());
    for (const Info& info : infos)
        if (!built.emplace(info.id, info).second)
            throw MapDataError(fmt::format(fmt::runtime(world_map_texts::kDuplicateId), info.id));
    table.swap(built);
}
