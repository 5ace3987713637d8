#!/usr/bin/env bash
# Runs a command on an X display of its own under a window manager that frames its windows:
#   tests/qt/with-window-manager.sh [--needs TOOL]... COMMAND [ARG...]
# Starts Xvfb on a free display (1280 x 1024), openbox on it, waits until openbox manages the
# display (the root window names its check window, _NET_SUPPORTING_WM_CHECK), then runs the
# command with DISPLAY set and QT_QPA_PLATFORM=xcb, and ends openbox and Xvfb whatever happens.
# Exits with the command's status; with 77 (CTest's "skipped") when Xvfb, openbox, xprop,
# xwininfo or a tool the command needs (--needs xdotool) is not installed
# (scripts/ensure-deps.sh installs them for the test run).
set -euo pipefail

tools=(Xvfb openbox xprop xwininfo)
while [ "${1:-}" = --needs ]; do
  tools+=("${2:?--needs takes a tool}")
  shift 2
done
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian packages xvfb, openbox, x11-utils, xdotool)" >&2
    exit 77
  fi
done

deadline_s=20
work="$(mktemp -d "${TMPDIR:-/tmp}/velmora-wm.XXXXXX")"
xvfb="" wm="" run=""
finish() {
  # The command (when this script is ended before it), openbox, then the display they use.
  for p in $run $wm $xvfb; do kill "$p" 2>/dev/null || true; done
  for p in $run $wm $xvfb; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Xvfb writes the display number it took to the descriptor once it accepts connections. It
# lives 10 minutes at most, should this script be killed before it ends it (openbox ends with
# its display).
mkfifo "$work/display"
timeout 600 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb=$!
number=""
read -r -t "$deadline_s" number <"$work/display" || true
if [ -z "$number" ]; then
  echo "Xvfb did not start within $deadline_s s:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# openbox with its own settings only (no user configuration, no session, no autostart).
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
SECONDS=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if ! kill -0 "$wm" 2>/dev/null || [ "$SECONDS" -ge "$deadline_s" ]; then
    echo "openbox did not take the display $DISPLAY within $deadline_s s:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
  sleep 0.05
done

unset WAYLAND_DISPLAY
# Run in the background and awaited, so that a signal to this script ends it at once.
QT_QPA_PLATFORM=xcb "$@" &
run=$!
status=0
wait "$run" || status=$?
run=""
exit "$status"
