#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for the given number of seconds (default 30) on a
# copy of its seed corpus, and fails on the first crash, hang or sanitizer report.
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]
# A long run by hand, for example ten million inputs of the document reader:
#   cmake --preset fuzz && cmake --build --preset fuzz
#   build/fuzz/bin/document_fuzz -runs=10000000 build/fuzz/corpus/document tests/fuzz/corpus/document
# The size-table target writes each input to a temporary file: TMPDIR=/dev/shm makes it
# several times faster. A crash is written as build/fuzz/TARGET-crash-*; keep it in the
# target's seed corpus once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
bin=build/fuzz/bin
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$bin"/*_fuzz; do targets+=("$(basename "$t")"); done
fi
for t in "${targets[@]}"; do
  name="${t%_fuzz}"
  work="build/fuzz/corpus/$name"
  mkdir -p "$work"
  seeds="tests/fuzz/corpus/$name"
  echo "fuzz: $t for ${seconds}s"
  "$bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$t-" "$work" $( [ -d "$seeds" ] && echo "$seeds" ) 2>&1 | tail -12
done
