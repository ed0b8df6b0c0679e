#!/bin/bash
# Commands with values, put together with the keyboard alone (no pointer
# event at all): the Advanced page chosen on the page tabs with an arrow,
# each icon reached with the arrow keys and put in with Enter, and its value
# dialog filled in by typing (Tab to the second value) and closed with
# Enter. The file Ctrl+S writes must hold exactly those values, and F5 must
# draw what the headless runner draws from that file.
set -u
tuvik="$1"
cli="$2"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

make_work
cd "$work" || exit 1

# An empty program to start from; Ctrl+S offers its name.
{
  printf 'VERSION\r\n2\r\n'
  for _ in 1 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >built.tvk
# Change Line Width 4, Repeat 3 times, Begin Block, Line to a Place
# (40, 20), Change Angle 120, End Block: each valued action is its code,
# the Absolute box (0) and its two values.
{
  printf 'VERSION\r\n2\r\n'
  printf '\r\nPROCEDURE\r\n6\r\n\r\n'
  printf '  5015\r\n0\r\n4\r\n\r\n'
  printf '  5301\r\n0\r\n3\r\n\r\n'
  printf '  3001\r\n'
  printf '  6022\r\n0\r\n40\r\n20\r\n'
  printf '  6013\r\n0\r\n120\r\n\r\n'
  printf '  3002\r\n'
  for _ in 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >want.tvk
"$cli" run --picture expected.png want.tvk >cli.out 2>&1 || { echo "FAIL: tuvik-cli run"; cat cli.out; exit 1; }

start_tuvik out built.tvk
sleep 0.5
xdotool windowfocus --sync "$win" 2>/dev/null

keys() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.05
  done
}
# value TEXT...: types each text into the value dialog that has just opened,
# Tab between them, and Enter to close it.
value() {
  sleep 0.5
  local first=1
  for text in "$@"; do
    [ "$first" = 1 ] || keys Tab
    first=0
    xdotool type --delay 50 "$text"
  done
  keys Return
  sleep 0.3
  # No window manager here gives the focus back when a dialog closes, as a
  # desktop's does; the window keeps its own focused control.
  xdotool windowfocus --sync "$win" 2>/dev/null
}
# The Advanced page's top left icon, Change Color, from anywhere on it.
corner() {
  keys Up Up Up Up Up Up Up Up Up Up Left Left Left Left Left Left
}

# Back to the bar, where Show Cursor, the fifth button, hides the turtle
# as the headless runner's picture has none; on to the page tabs, where
# Right shows the Advanced page, and to its icons.
keys F6 shift+F6 Right Right Right Right Return
sleep 0.2
keys F6 Right F6
corner
keys Right Return                                  # Change Line Width
value 4
keys Right Right Right Right Return                # Repeat some Times
value 3
keys Down Down Down Down Down Return               # Begin Block
keys Left Left Left Return                         # Line to a Place
value 40 20
corner
keys Down Right Return                             # Change Angle
value 120
keys Down Down Down Down Down Down Down Down Down Down
keys Right Right Right Right Right Return          # End Block

keys ctrl+s
sleep 0.5
keys Return
sleep 0.3
keys y
sleep 0.3
xdotool windowfocus --sync "$win" 2>/dev/null
saved=0
for _ in $(seq 1 25); do
  sleep 0.2
  if cmp -s built.tvk want.tvk; then saved=1; break; fi
done
if [ "$saved" != 1 ]; then
  echo "wanted:"; od -c want.tvk | head -30
  echo "saved:"; od -c built.tvk | head -30
  fail "the saved file does not hold the values typed"
fi

keys F5
small_picture_is expected.png || fail "the picture differs from the runner's in $differing pixels"

kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
