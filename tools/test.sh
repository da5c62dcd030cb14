#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything with warnings as errors and runs every test:
# once in a normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer (all but the
# real-window tests), and the fuzz targets (clang, libFuzzer) for a short bounded time each.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each phase's start, in seconds since the script began, so that a slow phase shows in the log.
phase() { echo "== $1 (at ${SECONDS} s)"; }

phase setup
tools/setup.sh
jobs=$(nproc)

phase ci
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

phase asan
cmake --preset asan
cmake --build --preset asan -j "$jobs"
# The tests that play the game in a real X window (label "window") ran above; under the sanitizers
# they take four times as long, and what they drive is run here by the unit, OpenGL and headless
# scenario tests.
ctest --preset asan -j "$jobs" -LE window

phase fuzz
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
tools/run-fuzzers.sh build/fuzz "${FUZZ_SECONDS:-20}"
phase done
