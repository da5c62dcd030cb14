#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything with warnings as errors and runs every test:
# once in a normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzz targets (clang, libFuzzer) for a short bounded time each.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
tools/run-fuzzers.sh build/fuzz "${FUZZ_SECONDS:-20}"
