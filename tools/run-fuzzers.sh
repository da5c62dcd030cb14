#!/usr/bin/env bash
# Runs every fuzz_* target of a fuzz build for a bounded time over its seed corpus
# (tests/fuzz/corpus/<name>/); a crash, leak or sanitizer report fails the run.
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
for exe in "${targets[@]}"; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  seeds="$root/tests/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "== $name (${seconds}s)"
  "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 "$work"
  rm -rf "$work"
done
