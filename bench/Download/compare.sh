#!/bin/sh
# Builds and runs the download benchmark: DownloadHandlerFileRange against `curl -s -o` on the same
# nginx URL in one run, then a download cut at half and resumed. Prints the throughput ratio, and for
# the resume the bytes asked for again (already on disk) apart from those in flight at the cut.
# Usage: bench/Download/compare.sh [build folder]; GC_BENCH_DOWNLOAD_MIB sets the size (default 256).
set -eu
build=${1:-build/default}
cmake --build "$build" --target download_bench
exec "$build/bench/Download/download_bench"
