#!/usr/bin/env bash
# A start-up short of memory ends with status 1 and says so, never a hang, never a crash, never
# a window that does not work: the real program under an address-space limit (`ulimit -v`), on
# the X display this script is run on (tests/qt/with-window-manager.sh):
#   tests/qt/start_memory_limits.sh PROGRAM MB:OUTCOME...
#   tests/qt/start_memory_limits.sh PROGRAM --edge [--runs N] [--around MB]... [NAME=VALUE]...
# Each run, at MB megabytes, with settings of its own, is short (status 1 and the line) or
# starts (a main window that opens HEA on a real click, status 0 on Alt+F4), as
# tests/qt/real_program.sh runs it; anything else fails, with what the run did and the end of
# its standard error.
# MB:OUTCOME: one run at MB, whose OUTCOME is "short", "starts" or "either" (both taken).
# --edge: the least limit at which the program starts is found by bisection (in whole MB, each
# run taken as it ends, short or started), then every limit from 2 MB below it to 10 MB above
# it, in 1 MB steps, is run N times (2 by default), and each limit from 4 MB below to 4 MB above
# each --around MB once; every one of these runs ends in one of the two ways. NAME=VALUE: set in
# the program's environment (MALLOC_ARENA_MAX=1).
set -uo pipefail

program="${1:?the program}"
shift
source "$(dirname "$0")/real_program.sh"

failed=0
# One run at $1 MB, which must end as $2 says ("short", "starts" or "either").
expect() {
  local limit="$1" expected="$2" ok=""
  run_at "$limit"
  case "$expected" in
    short) [ "$outcome" = short ] && ok=yes; expected="status 1 and the line" ;;
    starts) [ "$outcome" = starts ] && ok=yes; expected="a main window that works, and status 0" ;;
    *) [ -n "$outcome" ] && ok=yes; expected="a main window that works or status 1 and the line" ;;
  esac
  local named="ulimit -v $limit MB${settings[*]:+ (${settings[*]})}"
  if [ -n "$ok" ]; then
    echo "$named: $what"
  else
    echo "FAILED $named: $what; expected $expected; its standard error ended:" >&2
    cat "$work/told" >&2
    failed=1
  fi
}

if [ "${1:-}" != --edge ]; then
  for run_at_outcome in "$@"; do expect "${run_at_outcome%%:*}" "${run_at_outcome#*:}"; done
  exit "$failed"
fi
shift
runs=2
around=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --around) around+=("$2"); shift 2 ;;
    *=*) settings+=("$1"); shift ;;
    *) echo "start_memory_limits.sh: what is $1?" >&2; exit 2 ;;
  esac
done

# The least limit at which it starts, between one at which it is short and one at which it
# starts; a run that ends otherwise fails the test at once.
short=96 starts=1024
expect "$short" short
expect "$starts" starts
[ "$failed" = 0 ] || exit 1
while [ $((starts - short)) -gt 1 ]; do
  middle=$(((short + starts) / 2))
  expect "$middle" either
  [ "$failed" = 0 ] || exit 1
  if [ "$outcome" = starts ]; then starts=$middle; else short=$middle; fi
done
echo "the least limit at which it starts${settings[*]:+ (${settings[*]})}: $starts MB"
for ((limit = starts - 2; limit <= starts + 10; ++limit)); do
  for ((n = 1; n <= runs; ++n)); do expect "$limit" either; done
done
for mb in "${around[@]}"; do
  for ((limit = mb - 4; limit <= mb + 4; ++limit)); do expect "$limit" either; done
done
exit "$failed"
