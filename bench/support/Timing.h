#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);
// Keeps the shortest of the times seen so far; 0 means none yet.
void KeepBest(double& best, double seconds);
double Median(std::vector<double> values);
// Runs `command` through the shell; its wall time, or nothing when it did not exit with 0.
std::optional<double> TimeCommand(const std::string& command);
// The size in MiB that `variable` names (the default when unset or 0), in bytes.
uint64_t BytesFromEnvironment(const char* variable, uint64_t defaultMiB);

} // namespace benchsupport
