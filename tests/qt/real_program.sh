# The real program run as the user runs it, on the X display of tests/qt/with-window-manager.sh,
# for the scripts that source this one (start_memory_limits.sh, other_allocators.sh), which set
# `program` first. A run either ends with status 1 and the line "velmora: not enough memory to
# start" on the standard error ("short"), or shows its main window, which then opens the HEA
# window on a real click on its HEA button, is closed as the user closes it (Alt+F4 to the
# window manager) and ends with status 0 ("starts"); anything else (another status, a signal, a
# window that takes no click, no end within the time limit) is neither.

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

# Runs $program once under an address-space limit of $1 MB ("unlimited": none), with the
# environment's settings NAME=VALUE in the array `settings` and settings files of its own. Sets
# `outcome` ("short", "starts" or "" for anything else) and `what` (what the run did); where
# the outcome is neither, the end of its standard error is in "$work/told".
run_at() {
  local limit="$1" err="$work/stderr" config kb=unlimited
  [ "$limit" = unlimited ] || kb=$((limit * 1024))
  config="$(mktemp -d "$work/settings.XXXXXX")"
  # The limit is set in the shell that then becomes the program: the program alone runs under it.
  env XDG_CONFIG_HOME="$config" "${settings[@]}" \
    bash -c 'ulimit -v "$1" && exec "$2"' limit "$kb" "$program" >/dev/null 2>"$err" &
  run=$!
  local main="" clicked_at=-10 closed_at=-10 opened="" closed="" status=""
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
    elif [ "$((SECONDS - closed_at))" -ge 2 ] &&
      [ -n "$(xdotool search --onlyvisible --pid "$run" --name '^Velmora' 2>/dev/null)" ]; then
      # The window manager closes the active window on Alt+F4 (its own key binding): the main
      # window is activated first and the key sent once it is; closing it ends the program.
      # Again every 2 s while the main window shows (the HEA window, shown active just before,
      # may take the activation back before the key comes, and be closed in its place).
      if xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4 2>/dev/null; then
        closed=yes
        closed_at=$SECONDS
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

