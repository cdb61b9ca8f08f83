/*
 * Gives benchmark programs a shared main body: parse the flags, run everything through a
 * BestRunReporter, then report.
 */
#include "bench/support/RatioMain.h"

#include "bench/support/BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace benchsupport {

int RunAndReport(int argc, char** argv, const std::function<void(const BestRunReporter&)>& report) {
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    report(reporter);
    return 0;
}

int RunAndPrintRatio(int argc, char** argv, const std::string& slower, const std::string& faster,
                     const std::string& label, double target) {
    return RunAndReport(argc, argv, [&](const BestRunReporter& reporter) {
        // Nothing is printed when a filter left out either side. A missed target changes only the
        // text, as the exit status stays 0.
        if (const auto ratio = reporter.Ratio(slower, faster)) {
            std::printf("%s: %.2fx (target <= %gx): %s\n", label.c_str(), *ratio, target,
                        *ratio <= target ? "met" : "MISSED");
        }
    });
}

} // namespace benchsupport
