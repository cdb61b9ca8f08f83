#pragma once

#include "bench/support/BestRunReporter.h"

#include <functional>
#include <string>

namespace benchsupport {

// Runs the registered benchmarks and prints "<label>: <ratio>x (target <= <target>x): met" for the
// best runs of slower against faster. Returns the program's exit status.
int RunAndPrintRatio(int argc, char** argv, const std::string& slower, const std::string& faster,
                     const std::string& label, double target);

// Runs the registered benchmarks, then hands their best runs to report. Returns the exit status.
int RunAndReport(int argc, char** argv, const std::function<void(const BestRunReporter&)>& report);

} // namespace benchsupport
