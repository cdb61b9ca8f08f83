#pragma once

#include <span>

namespace contentbuilder {

// `contentbuilder sdf-font --sheet SHEET.json --output FONT.sdf`: args are those after the mode's name.
// Returns the exit status.
int RunSdfFontMode(std::span<char* const> args);

} // namespace contentbuilder
