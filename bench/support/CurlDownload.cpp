/*
 * Times curl fetching one file, as a yardstick for other download code.
 */
#include "bench/support/CurlDownload.h"

#include "bench/support/Timing.h"

#include <optional>

namespace benchsupport {

void CurlIterations(benchmark::State& state, const std::string& url, const std::filesystem::path& target,
                    uint64_t totalBytes, double& best) {
    for (auto _ : state) {
        std::filesystem::remove(target);
        const std::optional<double> seconds =
            TimeCommand("curl -s -o '" + target.string() + "' '" + url + "'");
        // Without -f, curl exits with 0 even on an HTTP error page, so the size is checked too. It
        // is read only after curl succeeded.
        if (!seconds || std::filesystem::file_size(target) != totalBytes) {
            state.SkipWithError("curl failed");
            return;
        }
        state.SetIterationTime(*seconds);
        KeepBest(best, *seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes));
}

} // namespace benchsupport
