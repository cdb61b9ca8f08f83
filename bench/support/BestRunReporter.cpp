/*
 * Collects the fastest run of each benchmark function while the console output goes on as usual;
 * the lookups answer only for functions reported by then.
 */
#include "bench/support/BestRunReporter.h"

namespace benchsupport {

void BestRunReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.iterations <= 0) {
            continue;
        }
        // The key leaves out the arguments, so variants of one function with different Arg values
        // compete for one entry.
        auto found = best.find(run.run_name.function_name);
        if (found == best.end()) {
            best.emplace(run.run_name.function_name, run);
        } else if (run.GetAdjustedRealTime() < found->second.GetAdjustedRealTime()) {
            found->second = run;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

const BestRunReporter::Run* BestRunReporter::Find(const std::string& functionName) const {
    auto found = best.find(functionName);
    return found == best.end() ? nullptr : &found->second;
}

std::optional<double> BestRunReporter::Time(const std::string& functionName) const {
    const Run* run = Find(functionName);
    if (!run) {
        return std::nullopt;
    }
    return run->GetAdjustedRealTime();
}

// Both functions need the same time unit: 2 ms against 500 us would give 2 / 500, not 4.
std::optional<double> BestRunReporter::Ratio(const std::string& slower, const std::string& faster) const {
    const auto numerator = Time(slower);
    const auto denominator = Time(faster);
    if (!numerator || !denominator || *denominator <= 0) {
        return std::nullopt;
    }
    return *numerator / *denominator;
}

} // namespace benchsupport
