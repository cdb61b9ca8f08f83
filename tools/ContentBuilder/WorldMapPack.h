#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace contentbuilder {

struct PackedWorldMap {
    std::filesystem::path settings;
    size_t blocks = 0;
    size_t cells = 0;
};

// Packs a map source: {"settings": {...}, "blocks": [[id, x, z, layerIndex], ...],
// "decorations": [[x, z, [[id, posIndex, scalePercent, hidePercent], ...]], ...]} into the settings
// (referring to the tables by location) and the two binary tables, named after the source.
std::optional<PackedWorldMap> PackWorldMap(const std::filesystem::path& source,
                                           const std::filesystem::path& output, std::string& error);

// `contentbuilder world-map --source MAP.json --output FOLDER`: args are those after the mode's name.
int RunWorldMapMode(std::span<char* const> args);

} // namespace contentbuilder
