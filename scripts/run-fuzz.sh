#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for the given number of seconds (default 30)
# on a copy of its seed corpus, as many targets at a time as there are cores (VELMORA_FUZZ_JOBS
# to choose), and fails when any target crashes, hangs or gets a sanitizer report.
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]
# A long run by hand, for example ten million inputs of the document reader:
#   cmake --preset asan && cmake --build --preset fuzz
#   build/asan/bin/document_fuzz -runs=10000000 build/asan/corpus/document tests/fuzz/corpus/document
# The size-table target writes each input to a temporary file: TMPDIR=/dev/shm makes it
# several times faster. A crash is written as build/asan/TARGET-crash-*; keep it in the
# target's seed corpus once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
build=build/asan
bin=$build/bin
jobs="${VELMORA_FUZZ_JOBS:-$(nproc)}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$bin"/*_fuzz; do targets+=("$(basename "$t")"); done
fi
logs="$build/fuzz-logs"
mkdir -p "$logs"

run_one() {
  local t="$1" name="${1%_fuzz}"
  local work="$build/corpus/$name" seeds="tests/fuzz/corpus/$name"
  mkdir -p "$work"
  local extra=()
  [ -d "$seeds" ] && extra=("$seeds")
  # An input that runs for two minutes is a hang; on a busy machine the slowest one takes a
  # small part of that.
  "$bin/$t" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/$t-" "$work" "${extra[@]}" >"$logs/$t.log" 2>&1
}

declare -A pid_of
failed=()
finish() {  # waits for target $1 and reports it
  local t="$1" rc=0
  wait "${pid_of[$t]}" || rc=$?
  echo "fuzz: $t for ${seconds}s (exit $rc)"
  tail -12 "$logs/$t.log"
  [ "$rc" -eq 0 ] || failed+=("$t")
}
running=()
for t in "${targets[@]}"; do
  if [ ${#running[@]} -ge "$jobs" ]; then
    finish "${running[0]}"
    running=("${running[@]:1}")
  fi
  run_one "$t" &
  pid_of[$t]=$!
  running+=("$t")
done
for t in "${running[@]}"; do finish "$t"; done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: FAILED: ${failed[*]} (logs in $logs/)" >&2
  exit 1
fi
