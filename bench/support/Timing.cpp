/*
 * Small timing and size helpers for the benchmarks, based on a steady clock that system time
 * changes do not affect.
 */
#include "bench/support/Timing.h"

#include <algorithm>
#include <cstdlib>

namespace benchsupport {

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void KeepBest(double& best, double seconds) {
    best = best == 0 ? seconds : std::min(best, seconds);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this is the upper middle value: 1, 2, 3, 4 gives 3.
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::optional<double> TimeCommand(const std::string& command) {
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    return SecondsSince(start);
}

uint64_t BytesFromEnvironment(const char* variable, uint64_t defaultMiB) {
    const char* value = std::getenv(variable);
    // Text that is not a number parses as 0 and so also gives the default.
    const uint64_t mib = value ? std::strtoull(value, nullptr, 10) : defaultMiB;
    return (mib > 0 ? mib : defaultMiB) << 20;
}

} // namespace benchsupport
