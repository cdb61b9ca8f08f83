/*
 * Prints the error through the shared failure format, ends the line and returns 1 as exit status.
 */
#include "tools/ContentBuilder/ModeReport.h"

#include "tools/ContentBuilder/BuilderTexts.h"

#include <fmt/format.h>

#include <cstdio>

namespace contentbuilder {

int ReportFailure(const std::string& error) {
    fmt::print(stderr, fmt::runtime(texts::Failed), error);
    fmt::print(stderr, "\n");
    return 1;
}

} // namespace contentbuilder
