#!/bin/bash
# With the real keyboard: F8 during a long fast run opens the Variables
# window beside the main one while the run goes on; the window stays after
# Stop, and the Variables button then opens no second one.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1600x900 "$0" "$@"

make_work
{
  printf 'VERSION\r\n2\r\n'
  # Repeat 100000000 times: Draw Line, Rotate Right 6.
  printf '\r\nPROCEDURE\r\n5\r\n\r\n  5301\r\n0\r\n100000000\r\n\r\n  3001\r\n   102\r\n   118\r\n  3002\r\n'
  for _ in 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >"$work/p.tvk"

start_tuvik "$work/out" "$work/p.tvk"
sleep 0.5
variables() { xdotool search --all --onlyvisible --pid "$pid" --name '^Variables$' 2>/dev/null | head -1; }
wait_for_variables() {
  for _ in $(seq 1 30); do
    [ -n "$(variables)" ] && return 0
    sleep 0.1
  done
  return 1
}
[ -z "$(variables)" ] || fail "the Variables window is open at start"

xdotool mousemove $(button_point "$FastBtnLeft") click 1
sleep 0.5
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key F8
wait_for_variables || fail "F8 during the run did not open the Variables window"
vx=$(xwininfo -id "$(variables)" | awk '/Absolute upper-left X:/ {print $4}')
[ "$vx" -gt "$((x + WindowWidth))" ] || fail "the Variables window stands at $vx, over the main window at $x"
# The run went on: the picture still changes.
import -window root "$work/a.png"
sleep 0.3
import -window root "$work/b.png"
crop="${SmallImageWidth}x${SmallImageHeight}+$((x + SmallPanelLeft + SmallImageLeft))+$((y + PanelsTop + SmallImageTop))"
[ "$(compare -metric AE <(convert "$work/a.png" -crop "$crop" png:-) <(convert "$work/b.png" -crop "$crop" png:-) null: 2>&1)" != 0 ] ||
  fail "the run stopped when the Variables window opened"

xdotool mousemove $(button_point "$StopBtnLeft") click 1
sleep 0.5
[ -n "$(variables)" ] || fail "the Variables window closed at the end of the run"
xdotool mousemove $(button_point "$VariablesBtnLeft") click 1
sleep 0.5
count=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Variables$' 2>/dev/null | wc -l)
[ "$count" = 1 ] || fail "$count Variables windows after a click on the button"

xdotool mousemove $(button_point "$QuitBtnLeft") click 1
for _ in $(seq 1 30); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Quit did not close the program"
wait "$pid" 2>/dev/null
echo "PASS"
