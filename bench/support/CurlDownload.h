#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace benchsupport {

// The peer run of the download benchmarks: each iteration fetches `url` with `curl -s -o` into a fresh
// `target`, checks it holds `totalBytes` and keeps the best time in `best`.
void CurlIterations(benchmark::State& state, const std::string& url, const std::filesystem::path& target,
                    uint64_t totalBytes, double& best);

} // namespace benchsupport
