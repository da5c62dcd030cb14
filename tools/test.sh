#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything with warnings as errors and runs every test:
# once in a normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzz targets (clang, libFuzzer) for a short bounded time each.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWERROR=ON -DSANITIZE=ON
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON
cmake --build build/fuzz -j "$jobs" --target fuzz_all
tools/run-fuzzers.sh build/fuzz "${FUZZ_SECONDS:-20}"
