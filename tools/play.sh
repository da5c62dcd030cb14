#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it on the bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target brimwald
exec build/release/game/brimwald "$@"
