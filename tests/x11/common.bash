# Shared by the scripts that start the real program on a virtual X screen.
# (Not a test itself: ctest runs only the *.sh files here.)

# in_xvfb SIZE SCRIPT ARGS...: runs SCRIPT again inside xvfb-run on a screen
# of SIZE (WIDTHxHEIGHT), unless it already runs there.
in_xvfb() {
  local size=$1
  shift
  if [ "${TUVIK_IN_XVFB:-}" != 1 ]; then
    TUVIK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${size}x24" bash "$@"
  fi
}

# wait_for_main_window: waits up to 10 s for the main window, then sets
# win (its id) and x, y (its top-left corner on the screen). Calls the
# script's own fail when it does not appear.
wait_for_main_window() {
  win=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name '^Tuvik: Sketchbench$' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "the main window did not appear"
  x=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y:/ {print $4}')
}
