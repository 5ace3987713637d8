#!/usr/bin/env bash
# A start-up short of memory ends with status 1 and says so, never a hang, never a crash, never
# a window that does not work: the real program under an address-space limit (`ulimit -v`), on
# the X display this script is run on (tests/qt/with-window-manager.sh):
#   tests/qt/start_memory_limits.sh PROGRAM MB:OUTCOME...
#   tests/qt/start_memory_limits.sh PROGRAM --edge [--runs N] [--around MB]... [NAME=VALUE]...
# Each run, at MB megabytes, with settings of its own, either ends with status 1 and the line
# "velmora: not enough memory to start" on the standard error ("short"), or shows its main
# window, which then opens the HEA window on a real click on its HEA button, is closed as the
# user closes it (Alt+F4 to the window manager) and ends with status 0 ("starts"). Anything else
# (another status, a signal, a window that takes no click, no end within the time limit) fails,
# with what the run did and the end of its standard error.
# MB:OUTCOME: one run at MB, whose OUTCOME is "short", "starts" or "either" (both taken).
# --edge: the least limit at which the program starts is found by bisection (in whole MB, each
# run taken as it ends, short or started), then every limit from 2 MB below it to 10 MB above
# it, in 1 MB steps, is run N times (2 by default), and each limit from 4 MB below to 4 MB above
# each --around MB once; every one of these runs ends in one of the two ways. NAME=VALUE: set in
# the program's environment (MALLOC_ARENA_MAX=1).
set -uo pipefail

program="${1:?the program}"
shift
deadline_s=30
work="$(mktemp -d "${TMPDIR:-/tmp}/velmora-limits.XXXXXX")"
run=""
finish() {
  if [ -n "$run" ]; then kill -9 "$run" 2>/dev/null; wait "$run" 2>/dev/null; fi
  rm -rf "$work"
}
trap finish EXIT

settings=()
# The HEA button: the first of the main window's button panel, below its menu bar (pixels from
# the window's top left corner, at the X server's 96 dots per inch).
hea_x=15 hea_y=50

# Runs the program once at $1 MB. Sets `outcome` ("short", "starts" or "" for anything else)
# and `what` (what the run did).
run_at() {
  local limit="$1" err="$work/stderr" config
  config="$(mktemp -d "$work/settings.XXXXXX")"
  # The limit is set in the shell that then becomes the program: the program alone runs under it.
  env XDG_CONFIG_HOME="$config" "${settings[@]}" \
    bash -c 'ulimit -v "$1" && exec "$2"' limit "$((limit * 1024))" "$program" >/dev/null 2>"$err" &
  run=$!
  local main="" clicked_at=-10 opened="" closed="" status=""
  SECONDS=0
  while [ "$SECONDS" -lt "$deadline_s" ]; do
    if ! kill -0 "$run" 2>/dev/null; then
      wait "$run"
      status=$?
      run=""
      break
    fi
    if [ -z "$main" ]; then
      main="$(xdotool search --onlyvisible --pid "$run" --name '^Velmora' 2>/dev/null | head -n 1)"
    elif [ -z "$opened" ]; then
      if [ -n "$(xdotool search --onlyvisible --pid "$run" --name '^HEA$' 2>/dev/null)" ]; then
        opened=yes
      elif [ "$((SECONDS - clicked_at))" -ge 2 ]; then
        # A real click on the HEA button; again every 2 s while no HEA window shows (a click on
        # a window still being mapped may go to the window manager instead).
        xdotool mousemove --window "$main" "$hea_x" "$hea_y" click 1 2>/dev/null
        clicked_at=$SECONDS
      fi
    elif [ -z "$closed" ]; then
      # The window manager closes the active window on Alt+F4 (its own key binding): the main
      # window is activated first and the key sent once it is; closing it ends the program.
      if xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4 2>/dev/null; then
        closed=yes
      fi
    fi
    sleep 0.05
  done
  local said="without the line 'velmora: not enough memory to start'"
  grep -qx 'velmora: not enough memory to start' "$err" && said="saying not enough memory to start"
  if [ -z "$status" ]; then
    if [ -n "$closed" ]; then what="opened HEA and did not end once its main window was closed"
    elif [ -n "$opened" ]; then what="opened HEA, and its main window could not be closed"
    elif [ -n "$main" ]; then what="showed its main window, whose HEA button opened nothing"
    else what="neither showed its window nor ended"; fi
    what="$what within $deadline_s s"
  elif [ "$status" -gt 128 ]; then
    what="ended by signal $((status - 128))${main:+ after its window showed}, $said"
  elif [ "$status" = 0 ] && [ -n "$closed" ]; then
    what="opened HEA on a click and ended with status 0 once its main window was closed"
  else
    what="ended with status $status${main:+ after its window showed}${opened:+ and opened HEA}, $said"
  fi
  outcome=""
  [ "$status" = 1 ] && [[ "$said" == saying* ]] && outcome=short
  [ "$status" = 0 ] && [ -n "$closed" ] && outcome=starts
  if [ -z "$outcome" ]; then
    tail -n 5 "$err" | sed 's/^/    /' >"$work/told"
    if [ -n "$run" ]; then kill -9 "$run" 2>/dev/null; wait "$run" 2>/dev/null; run=""; fi
  fi
  rm -rf "$config"
}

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
