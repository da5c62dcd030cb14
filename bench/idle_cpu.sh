#!/usr/bin/env bash
# CPU time per second of the real game idle on the menu, in a real window under Xvfb with Mesa's
# software OpenGL (no vertical sync from the driver): from launch until the menu scene has the focus,
# then a few settling seconds, then the process's user and system time over the measured seconds,
# all its threads together (1.00 is one core). Fresh home, dummy audio.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS] [WIDTHxHEIGHT]
set -euo pipefail
build=${1:-build/dev}
seconds=${2:-10}
size=${3:-1366x768}
exe="$(cd "$build" && pwd)/game/brimwald"
[ -x "$exe" ] || { echo "no game binary at $exe" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run"; chmod 700 "$home/run"
HOME="$home" XDG_RUNTIME_DIR="$home/run" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
  exe=$1; seconds=$2; err=$HOME/err.txt
  marker="Set focus to widget with name '"'"'menu'"'"'."
  "$exe" 2> "$err" & pid=$!
  until grep -qF "$marker" "$err" 2>/dev/null; do
    kill -0 $pid 2>/dev/null || { echo "the game ended before the menu" >&2; cat "$err" >&2; exit 1; }
    sleep 0.05
  done
  sleep 3
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  hz=$(getconf CLK_TCK)
  t0=$(ticks); start=$(date +%s%N)
  sleep "$seconds"
  t1=$(ticks); end=$(date +%s%N)
  threads=$(ls /proc/$pid/task | wc -l)
  kill -TERM $pid; wait $pid || true
  awk -v t=$((t1 - t0)) -v hz=$hz -v ns=$((end - start)) -v n=$threads \
    "BEGIN { printf \"idle on the menu: %.2f s of CPU per second (%d threads)\\n\", t / hz / (ns / 1e9), n }"
' _ "$exe" "$seconds"
