#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it on the bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release
cmake --build --preset release
exec build/release/game/brimwald "$@"
