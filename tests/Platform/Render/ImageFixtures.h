#pragma once

#include <cstdint>
#include <vector>

// Small encoded pictures built with libpng and libjpeg directly, so the decoder under test is checked
// against the libraries' own writers. Pixels are given in file order: the first row is the top.
namespace fixtures {

std::vector<std::uint8_t> PngRgba(int width, int height, const std::vector<std::uint8_t>& topDownRgba);
std::vector<std::uint8_t> JpegRgb(int width, int height, const std::vector<std::uint8_t>& topDownRgb,
                                  int quality);
// A PNG whose header claims the size; it has no image data.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height);

} // namespace fixtures
