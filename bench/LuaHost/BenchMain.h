#pragma once

#include <string>

namespace luahostbench {

// Prints "label: a / b = ratio (target)" from the best times of two benchmarks of the run.
void PrintRatio(const std::string& label, const std::string& measured, const std::string& baseline,
                double target);

// Each benchmark file's summary lines, printed after the run.
void PrintForwarderResults();
void PrintMessageBusResults();

} // namespace luahostbench
