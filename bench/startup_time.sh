#!/usr/bin/env bash
# Start-up time of the real game on the bundled data: from launch to the menu scene's focus, read
# from launch until the focus line appears on standard error, over several runs in fresh homes (offscreen video,
# dummy audio). No key is pressed, so the splash step plays its whole 3 s, which is part of the time;
# the time to the loading scene's focus (launch and splash alone) and what comes after it are shown beside it.
# Usage: bench/startup_time.sh [BUILD_DIR] [RUNS]; without BUILD_DIR the game of the dev preset is
# built first and measured.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
  cmake --preset dev > /dev/null
  cmake --build --preset dev --target brimwald > /dev/null
fi
build=${1:-build/dev}
runs=${2:-5}
exe="$build/game/brimwald"
[ -x "$exe" ] || { echo "no game binary at $exe" >&2; exit 1; }
marker="Set focus to widget with name 'menu'."
splash_end="Set focus to widget with name 'loading'."
for ((i = 1; i <= runs; ++i)); do
  home=$(mktemp -d)
  mkdir -p "$home/run"; chmod 700 "$home/run"
  start=$(date +%s%N)
  HOME="$home" XDG_RUNTIME_DIR="$home/run" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    LIBGL_ALWAYS_SOFTWARE=1 "$exe" 2> "$home/err.txt" &
  pid=$!
  # The time the line first stands in standard error.
  wait_for() {
    until grep -qF "$1" "$home/err.txt" 2>/dev/null; do
      kill -0 $pid 2>/dev/null || { echo "the game ended before '$1'" >&2; cat "$home/err.txt" >&2; exit 1; }
      sleep 0.002
    done
    date +%s%N
  }
  loading=$(wait_for "$splash_end")
  end=$(wait_for "$marker")
  kill -TERM $pid; wait $pid || true
  rm -rf "$home"
  echo "run $i: $(( (end - start) / 1000000 )) ms to the menu scene's focus:" \
    "$(( (loading - start) / 1000000 )) ms launch and splash, $(( (end - loading) / 1000000 )) ms after the splash"
done
