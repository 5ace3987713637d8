#!/usr/bin/env bash
# Runs tests again and again to show whether any of them depends on timing:
#   scripts/stress-tests.sh [-n N] [-j P] [--load] [--build DIR] [REGEX]
# Every CTest test of the plain build whose name matches REGEX (default: every Qt test, the
# tests labelled "qt") runs N times (default 20), each run alone in its own process as CTest
# runs it, P runs at a time (default: the number of cores). With --load the script keeps the
# machine busy beside them: a writer that fills and syncs a file over and over and half as many
# busy loops as there are cores, each bounded in time and all ended when the script ends.
# It prints one line per test that failed (its name, how often, its first failure's message),
# then "N passed, M failed"; the exit status is 1 when any run failed. The logs of the failed
# runs stay in the folder it names.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20
jobs="$(nproc)"
load=0
build=build/default
regex=""
usage() {
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs="${2:?}"; shift 2 ;;
    -j) jobs="${2:?}"; shift 2 ;;
    --load) load=1; shift ;;
    --build) build="${2:?}"; shift 2 ;;
    -h|--help) usage ;;
    -*) echo "unknown option $1" >&2; usage ;;
    *) regex="$1"; shift ;;
  esac
done
case "$runs$jobs" in *[!0-9]*) echo "-n and -j take whole numbers" >&2; exit 2 ;; esac
[ "$runs" -ge 1 ] && [ "$jobs" -ge 1 ] || { echo "-n and -j take 1 or more" >&2; exit 2; }
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests in $build: build it first (./test.sh or cmake --build --preset default)" >&2; exit 2; }

select=(-L '^qt$')
[ -n "$regex" ] && select=(-R "$regex")

# The selected tests, as "number name" lines.
mapfile -t tests < <(ctest --test-dir "$build" -N "${select[@]}" |
  sed -n 's/^ *Test *#\([0-9]*\): \(.*\)$/\1 \2/p')
if [ ${#tests[@]} -eq 0 ]; then
  echo "no test matches" >&2
  exit 2
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/velmora-stress.XXXXXX")"
loaders=()
stop_load() {
  for p in "${loaders[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${loaders[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -f "$work/load.bin"
}
trap stop_load EXIT
if [ "$load" = 1 ]; then
  limit=$((2 * 3600))  # no loader outlives a forgotten script
  timeout "$limit" bash -c 'while :; do dd if=/dev/zero of="$1" bs=1M count=300 conv=fsync status=none; rm -f "$1"; done' _ "$work/load.bin" &
  loaders+=($!)
  busy=$(( $(nproc) / 2 ))
  [ "$busy" -ge 1 ] || busy=1
  for _ in $(seq "$busy"); do
    timeout "$limit" bash -c 'while :; do :; done' &
    loaders+=($!)
  done
fi

echo "${#tests[@]} tests, $runs runs each, $jobs at a time$([ "$load" = 1 ] && echo ', under load'); logs in $work"
# One line per run: "number run"; each run writes run-NUMBER-RUN.log and .ok or .failed.
for r in $(seq "$runs"); do
  for t in "${tests[@]}"; do echo "${t%% *} $r"; done
done | STRESS_BUILD="$build" STRESS_WORK="$work" xargs -P "$jobs" -L 1 bash -c '
  n="$1" r="$2" log="$STRESS_WORK/run-$1-$2.log"
  if ctest --test-dir "$STRESS_BUILD" -I "$n,$n" --output-on-failure >"$log" 2>&1; then
    touch "$STRESS_WORK/run-$n-$r.ok"; rm -f "$log"
  else
    touch "$STRESS_WORK/run-$n-$r.failed"
  fi' _ || true

passed=0 failed=0
for t in "${tests[@]}"; do
  n="${t%% *}" name="${t#* }"
  ok=$(find "$work" -maxdepth 1 -name "run-$n-*.ok" | wc -l)
  bad=$(find "$work" -maxdepth 1 -name "run-$n-*.failed" | wc -l)
  passed=$((passed + ok))
  failed=$((failed + bad))
  missing=$((runs - ok - bad))
  if [ "$bad" -gt 0 ] || [ "$missing" -gt 0 ]; then
    first=$(find "$work" -maxdepth 1 -name "run-$n-*.log" | sort -V | head -n 1)
    message="(no log)"
    if [ -n "$first" ]; then
      # The first failure's message: from its "Failure" line to the next failure or blank line.
      message=$(awk '/: Failure$/ { if (on) exit; on = 1 } on && /^$/ { exit } on { printf "%s ", $0 }' "$first")
      [ -n "$message" ] || message=$(grep -m 1 -E 'Failed|Timeout|Exception|Subprocess' "$first" || echo "see $first")
    fi
    notrun=""
    if [ "$missing" -gt 0 ]; then
      notrun=", $missing not run"
      failed=$((failed + missing))
    fi
    echo "FAILED $name: $bad of $runs runs$notrun: ${message:0:600}"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
