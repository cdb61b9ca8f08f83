#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

// Keeps, per benchmark function, its fastest iteration run (over repetitions), so that ratios can
// be printed once the runs are over.
class BestRunReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    const Run* Find(const std::string& functionName) const;
    // Adjusted real time per iteration, in the benchmark's unit.
    std::optional<double> Time(const std::string& functionName) const;
    // Time(slower) / Time(faster), when both ran and `faster` took any time.
    std::optional<double> Ratio(const std::string& slower, const std::string& faster) const;
    const std::map<std::string, Run>& Runs() const { return best; }

private:
    std::map<std::string, Run> best;
};

} // namespace benchsupport
