#!/usr/bin/env bash
# Sets up the machine, then builds and runs everything: the fuzz targets for a bounded time, the
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, the tests of threaded code under
# ThreadSanitizer, and last the suite itself with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"

if command -v clang++ >/dev/null && ls fuzz/*.cpp >/dev/null 2>&1; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
  ctest --test-dir build-fuzz -j "$jobs" --output-on-failure
fi

cmake --preset asan >/dev/null
cmake --build --preset asan
ASAN_OPTIONS=detect_leaks=1 ctest --preset asan -j "$jobs"

# Only the test programs of threaded code are built: the banded repaint, the worker pool, the
# block deflate and concurrent writers.
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan -j "$jobs"

cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j "$jobs"
