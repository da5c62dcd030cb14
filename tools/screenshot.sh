#!/usr/bin/env bash
# Starts a program in a real window under Xvfb with Mesa's software OpenGL, waits, saves a screenshot
# of the whole screen as PNG and ends the program.
# Usage: tools/screenshot.sh OUT.png SECONDS PROGRAM [ARGS...]
set -euo pipefail
out=$1; wait_s=$2; shift 2
home=$(mktemp -d)
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" LIBGL_ALWAYS_SOFTWARE=1
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
  "$@" & pid=$!
  sleep '"$wait_s"'
  import -window root "'"$out"'"
  kill -TERM $pid 2>/dev/null || true
  wait $pid || true
' _ "$@"
rm -rf "$home"
echo "saved $out"
