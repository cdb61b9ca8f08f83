#pragma once

#include "Platform/Render/Color32.h"
#include "Scripts/WorldMap/TerritoryCells.h"

#include <cstdint>
#include <span>

// The texel layouts that the territory, mask and preview shaders read: one texel per cell, four
// bytes R, G, B, A with B = 0 and A = 255 (0 for an all-zero texel).
namespace territory_texels {

inline constexpr int kColorSlots = 64;
inline constexpr int kTextureSide = 512;
inline constexpr int kMaskSide = 48;
inline constexpr std::uint8_t kPlaceable = 209;
inline constexpr std::uint8_t kNotPlaceable = 1;
inline constexpr render::Color32 kFree{0, 0, 0, 0};

// The truncation of (slot + 0.5) / 64 x 255, low 8 bits.
std::uint8_t ColorCode(std::uint8_t slot);
render::Color32 Texel(std::uint8_t r, std::uint8_t g);

// The span x span square of the kTextureSide x kTextureSide texture centred on cell (cx, cz):
// R = the holder's colour code, G = its guild index; texels outside the square keep their values.
// A span above kTextureSide is cut to it.
void WriteTerritory(const TerritoryCells& cells, std::int64_t cx, std::int64_t cz, std::int32_t span,
                    std::span<render::Color32> pixels);
// The kMaskSide x kMaskSide mask with cell (cx - 24, cz - 24) at texel (0, 0).
void WriteCanPlace(const TerritoryCells& cells, std::int64_t cx, std::int64_t cz,
                   std::span<render::Color32> pixels);

} // namespace territory_texels
