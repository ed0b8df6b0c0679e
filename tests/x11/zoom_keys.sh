#!/bin/bash
# Real keys zoom the window: Ctrl+plus, Ctrl+= and Ctrl+minus step through
# the zoom steps, Ctrl+0 goes back to 100%, and the zoom in use is there
# again at the next start.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1920x1200 "$0" "$@"

make_work
# The settings of this test alone.
export XDG_CONFIG_HOME="$work/config"
pid=""
fail() { echo "FAIL: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }

# The window's width at a zoom in percent, halves rounded up (WindowWidth
# comes from the geometry file).
# shellcheck disable=SC2154
width_at() { echo $(((WindowWidth * $1 + 50) / 100)); }
# Waits up to 5 s for the main window to be WIDTH wide.
expect_width() {
  local now=""
  for _ in $(seq 1 50); do
    now=$(xwininfo -id "$win" | awk '/Width:/ {print $2}')
    [ "$now" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the window is $now wide, not $1"
}
start() {
  "$tuvik" >"$work/out" 2>&1 &
  pid=$!
  wait_for_main_window
}
key() {
  xdotool windowfocus "$win" >/dev/null 2>&1
  xdotool key --window "$win" "$1"
}

start
expect_width "$(width_at 100)" "at start"
key ctrl+plus
expect_width "$(width_at 125)" "after Ctrl+plus"
key ctrl+equal
expect_width "$(width_at 150)" "after Ctrl+="
key ctrl+plus
key ctrl+minus
expect_width "$(width_at 150)" "after Ctrl+plus and Ctrl+minus"
kill "$pid"
wait "$pid" 2>/dev/null

start
expect_width "$(width_at 150)" "at the next start"
key ctrl+0
expect_width "$(width_at 100)" "after Ctrl+0"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
