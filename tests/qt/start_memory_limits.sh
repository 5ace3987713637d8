#!/usr/bin/env bash
# A start-up short of memory ends with status 1 and says so, never a hang, never a crash: the
# real program under an address-space limit (`ulimit -v`), on the X display this script is run
# on (tests/qt/with-window-manager.sh):
#   tests/qt/start_memory_limits.sh PROGRAM MB:OUTCOME...
# Each run, at MB megabytes, with settings of its own, either ends with status 1 and the line
# "velmora: not enough memory to start" on the standard error (OUTCOME "short": a limit below
# what the start-up needs), or shows its main window, which is then closed as the user closes
# it (Alt+F4 to the window manager), and ends with status 0 (OUTCOME "starts": a limit well
# above it); OUTCOME "either" takes both (near the need, where the C library's reservations for
# Qt's threads make it vary from run to run). Anything else (another status, a signal, no window
# and no end within the time limit) fails, with what the run did and the end of its standard
# error.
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

failed=0
for run_at in "$@"; do
  limit="${run_at%%:*}" outcome="${run_at#*:}"
  err="$work/stderr-$limit"
  mkdir -p "$work/settings-$limit"
  # The limit is set in the shell that then becomes the program: the program alone runs under it.
  XDG_CONFIG_HOME="$work/settings-$limit" \
    bash -c 'ulimit -v "$1" && exec "$2"' limit "$((limit * 1024))" "$program" >/dev/null 2>"$err" &
  run=$!
  seen="" closed="" status=""
  SECONDS=0
  while [ "$SECONDS" -lt "$deadline_s" ]; do
    if ! kill -0 "$run" 2>/dev/null; then
      wait "$run"
      status=$?
      run=""
      break
    fi
    if [ -z "$closed" ]; then
      window="$(xdotool search --onlyvisible --pid "$run" --name '^Velmora$' 2>/dev/null | head -n 1)"
      if [ -n "$window" ]; then
        seen=yes
        # The window manager closes the active window on Alt+F4 (its own key binding): the
        # window is activated first and the key sent once it is.
        if xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null; then
          closed=yes
        fi
      fi
    fi
    sleep 0.05
  done
  said="without the line 'velmora: not enough memory to start'"
  grep -qx 'velmora: not enough memory to start' "$err" && said="saying not enough memory to start"
  if [ -z "$status" ]; then
    if [ -n "$closed" ]; then what="showed its window and did not end once it was closed"
    elif [ -n "$seen" ]; then what="showed its window, which could not be closed"
    else what="neither showed its window nor ended"; fi
    what="$what within $deadline_s s"
  elif [ "$status" -gt 128 ]; then
    what="ended by signal $((status - 128))${seen:+ after its window showed}, $said"
  elif [ "$status" = 0 ] && [ -n "$closed" ]; then
    what="showed its window and ended with status 0 once it was closed"
  else
    what="ended with status $status${seen:+ after its window showed}, $said"
  fi
  short="" started=""
  [ "$status" = 1 ] && [[ "$said" == saying* ]] && short=yes
  [ "$status" = 0 ] && [ -n "$closed" ] && started=yes
  case "$outcome" in
    short) ok="$short" expected="status 1 and the line" ;;
    starts) ok="$started" expected="its window, and status 0 once it was closed" ;;
    *) ok="$short$started" expected="its window or status 1 and the line" ;;
  esac
  if [ -n "$ok" ]; then
    echo "ulimit -v $limit MB: $what"
  else
    echo "FAILED ulimit -v $limit MB: $what; expected $expected; its standard error ended:" >&2
    tail -n 5 "$err" | sed 's/^/    /' >&2
    failed=1
    if [ -n "$run" ]; then kill -9 "$run" 2>/dev/null; wait "$run" 2>/dev/null; run=""; fi
  fi
done
exit "$failed"
