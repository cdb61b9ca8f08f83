#pragma once

#include <string>

namespace contentbuilder {

// Prints a refused build to stderr; returns the exit status every mode gives for it.
int ReportFailure(const std::string& error);

} // namespace contentbuilder
