/*
 * Takes the SDF font mode from its arguments to a written file and a line of result.
 */
#include "tools/ContentBuilder/SdfFontMode.h"

#include "tools/ContentBuilder/ModeOptions.h"
#include "tools/ContentBuilder/ModeReport.h"
#include "tools/ContentBuilder/SdfFontBuilder.h"
#include "tools/ContentBuilder/SdfFontTexts.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace contentbuilder {

int RunSdfFontMode(std::span<char* const> args) {
    std::string sheet;
    std::string output;
    ReadModeOptions(args, {{sdf_texts::OptSheet, &sheet}, {sdf_texts::OptOutput, &output}});
    // A missing option and an empty value look alike here; both print the usage and return 2,
    // while a refused build returns 1.
    if (sheet.empty() || output.empty()) {
        fmt::print(stderr, "{}\n", sdf_texts::Usage);
        return 2;
    }
    std::string error;
    const auto font = BuildSdfFont(sheet, error);
    // Writing is tried only with a font, so error holds the reason of the step that failed.
    if (!font || !WriteSdfFont(*font, output, error)) {
        return ReportFailure(error);
    }
    fmt::print(fmt::runtime(sdf_texts::Built), output, font->glyphs.size(), font->atlasWidth,
               font->atlasHeight);
    fmt::print("\n");
    return 0;
}

} // namespace contentbuilder
