#!/usr/bin/env bash
# Runs every fuzz_* target of a fuzz build for a bounded time over its seed corpus
# (tests/fuzz/corpus/<name>/); a crash, leak or sanitizer report fails the run. The targets are
# single-threaded and independent, so they run side by side, half the processors at a time; each
# one's output is kept and shown when it fails.
set -euo pipefail
build=$1
seconds=${2:-20}
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob
targets=("$build"/tests/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/tests/fuzz" >&2
  exit 1
fi
slots=$(( $(nproc) / 2 ))
[ "$slots" -ge 1 ] || slots=1
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

run_one() {
  local exe=$1 name work rc
  name=$(basename "$exe")
  work=$(mktemp -d)
  seeds="$root/tests/fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  rc=0
  "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 "$work" >"$logs/$name.log" 2>&1 || rc=$?
  rm -rf "$work"
  echo "$rc" >"$logs/$name.rc"
}

running=0
for exe in "${targets[@]}"; do
  [ -x "$exe" ] || continue
  run_one "$exe" &
  running=$((running + 1))
  if [ "$running" -ge "$slots" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
for exe in "${targets[@]}"; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  rc=$(cat "$logs/$name.rc" 2>/dev/null || echo 1)
  if [ "$rc" -eq 0 ]; then
    echo "== $name (${seconds}s): $(grep -E '^Done [0-9]+ runs' "$logs/$name.log" | tail -1)"
  else
    echo "== $name (${seconds}s): FAILED with $rc"
    cat "$logs/$name.log"
    failed=1
  fi
done
exit "$failed"
