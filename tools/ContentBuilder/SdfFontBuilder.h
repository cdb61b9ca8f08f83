#pragma once

#include "Platform/Assets/SdfFont.h"

#include <optional>
#include <string>

namespace contentbuilder {

// Makes an SDF font from a glyph sheet description (see docs/formats.md): a picture of fixed cells, one
// character per cell, read into signed distance fields. None, with the reason, when the sheet is refused.
std::optional<assets::SdfFontData> BuildSdfFont(const std::string& sheetFile, std::string& error);

// Writes the font file (through a temporary file beside it); false with the reason.
bool WriteSdfFont(const assets::SdfFontData& font, const std::string& outputFile, std::string& error);

} // namespace contentbuilder
